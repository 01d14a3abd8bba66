/*
 * Copies the main camera's rotation each frame, doing nothing without a camera.
 */
#include "game/level/CamRot.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace game {

void CamRot::Update() {
    if (eng::Camera* cam = eng::Camera::main()) tf().rotation(cam->transform().rotation());
}

}  // namespace game
