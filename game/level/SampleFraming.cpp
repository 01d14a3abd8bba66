/*
 * Aims the main camera at a box's centre from a distance worked out from the sphere round the box
 * and the tighter view angle.
 */
#include "game/level/SampleFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace game {

void FrameBox(eng::Vector3 min, eng::Vector3 max, float pitch, float zoom) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vector3 centre = (min + max) * 0.5f;
    // The floor of 1 keeps a tiny or empty box from pulling the camera onto its centre.
    const float radius = std::max((max - min).magnitude() * 0.5f, 1.0f);
    // Fit the box's sphere into the narrower of the two view angles.
    const float aspect = float(eng::Screen::width()) / float(std::max(eng::Screen::height(), 1));
    const float vHalf = cam->fieldOfView * 0.5f * 0.017453292f;
    // On an upright screen the width is the limit: a 60 degree field of view at aspect 0.5 has
    // half angles of 30 degrees vertically and about 16 horizontally.
    const float hHalf = std::atan(std::tan(vHalf) * aspect);
    const float dist = radius / std::tan(std::min(vHalf, hHalf)) * 1.05f / std::max(zoom, 0.01f);
    const eng::Quaternion look = eng::Quaternion::Euler(pitch, 0, 0);
    cam->transform().rotation(look);
    // Stepping back along the turned +z axis keeps the centre in the middle of the view at any
    // pitch.
    cam->transform().position(centre - look * eng::Vector3{0, 0, dist});
}

}  // namespace game
