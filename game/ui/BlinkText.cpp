/*
 * Walks t back and forth between 0 and duration and writes t / duration as the text's alpha.
 */
#include "game/ui/BlinkText.h"

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace game {

void BlinkText::Start() {
    // Start at the opaque end, since the first step counts down.
    t = duration;
    text = GetComponent<eng::Text>();
}

void BlinkText::Update() {
    t += isAlphaDown ? -DT() : DT();
    if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
    if (eng::Text* txt = text.get(); txt && duration > 0) txt->color.a = t / duration;
}

void BlinkText::Bind(eng::TypeBuilder<BlinkText>& t) {
    t.field("duration", &BlinkText::duration);
}

}  // namespace game
