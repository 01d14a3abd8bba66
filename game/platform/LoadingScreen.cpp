/*
 * Finds the text once, then folds each 2-second cycle: 0.5 s and 1.5 s both give alpha 0.5.
 */
#include "game/platform/LoadingScreen.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void LoadingScreen::Awake() {
    loadingText = gameObject().GetComponentInChildren<eng::Text>(true);
}

void LoadingScreen::Update() {
    if (!loadingText) return;
    const float t = std::fmod(eng::Time::time(), 2.0f);
    loadingText->color.a = t <= 1 ? t : 2 - t;
}

}  // namespace game
