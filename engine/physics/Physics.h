#pragma once
// The physics layer's entry points: type registration, the global settings and queries.
#include <limits>

#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

/// Registers Rigidbody, Collider, BoxCollider, SphereCollider and CapsuleCollider (after the core types).
void RegisterPhysicsTypes();

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// The first collider a ray meets. The pointers are valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

/// Physics settings and queries of the current PhysicsWorld (throws std::logic_error when none exists).
struct Physics {
    /// Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The gravity acceleration of every body that uses gravity, in units/s² (default (0, -9.81, 0)).
    static Vector3 gravity();
    static void gravity(Vector3 g);
    /// Makes colliders on layers a and b pass through each other (and report no trigger contacts).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// The first collider on the layers of layerMask hit by the ray from origin along direction within
    /// maxDistance. Rays starting inside a collider do not hit it.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace eng
