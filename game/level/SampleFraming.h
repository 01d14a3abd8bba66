#pragma once
#include "engine/math/Vector3.h"

namespace game {

/// Points the scene's main camera at a box from above and in front (pitch in degrees), far enough back
/// that the box's bounding sphere fits the view, then zoom times closer; nothing happens without a main
/// camera.
void FrameBox(eng::Vector3 min, eng::Vector3 max, float pitch = 55, float zoom = 1);

}  // namespace game
