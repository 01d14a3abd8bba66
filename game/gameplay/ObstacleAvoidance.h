#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace game {

/// Keeps a pickup off the obstacles of the track: the pickup at `self`, if the object tagged
/// "Obstacle" nearest to it is less than 3 units away, moves `shift` units along world x away from
/// that obstacle's side of the track (left when the obstacle's x is positive, right otherwise).
/// Returns every object tagged "Obstacle"; with none the pickup stays where it is.
std::vector<eng::Ref<eng::SceneObject>> AvoidNearestObstacle(eng::Transform& self, float shift);

/// Pickups closer than this to their nearest obstacle move aside.
inline constexpr float kObstacleClearance = 3;

}  // namespace game
