#include "game/social/StageLights.h"

#include "engine/core/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/main/MB.h"

namespace game {

namespace {

// Not scaled by the frame time, so a full turn takes 144 frames at any frame rate.
constexpr float kDegreesPerFrame = 2.5f;

}  // namespace

void StageLights::Awake() {
    if (transform().childCount() == 0) return;
    eng::Transform* beam = transform().GetChild(0);
    if (beam->childCount() == 0) return;
    if (auto* ren = Child<eng::MeshRenderer>(beam->gameObject(), {0})) ren->material().color = Col;
}

void StageLights::Update() {
    for (int n = MB::Ticks60(ticks_); n > 0; --n)
        transform().localRotation(transform().localRotation() *
                                  eng::Quaternion::Euler({0, kDegreesPerFrame, 0}));
}

void StageLights::ShowLight() {
    if (transform().childCount() > 0) ChildShow(gameObject(), {0});
}

void StageLights::Bind(eng::TypeBuilder<StageLights>& t) {
    t.field("Col", &StageLights::Col).method("ShowLight", &StageLights::ShowLight);
}

}  // namespace game
