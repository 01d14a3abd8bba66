/*
 * Finds the camera rig once in Start, then turns the text along the line from the rig to itself.
 */
#include "game/social/TextDirection.h"

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/level/CameraController.h"

namespace game {

void TextDirection::Start() {
    rig = eng::FindObjectOfType<CameraController>();
}

void TextDirection::FixedUpdate() {
    if (!rig) return;
    eng::Vector3 dir = transform().position() - rig->transform().position();
    // A zero offset has no direction to look along, so the last rotation is kept.
    if (dir.sqrMagnitude() > 0) transform().rotation(eng::Quaternion::LookRotation(dir, eng::Vector3::up()));
}

}  // namespace game
