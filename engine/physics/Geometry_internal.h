#pragma once
// World-space collision shapes and the narrow phase shared by the physics world and ray casts.
// Internal to engine/physics and engine/anim (particles); game code uses Collider and Physics.
#include "engine/math/Vector3.h"

namespace eng::geom {

/// An axis-aligned box in world space.
struct Aabb {
    Vector3 min, max;
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    Aabb Expanded(float d) const { return {min - Vector3{d, d, d}, max + Vector3{d, d, d}}; }
    Aabb Union(const Aabb& o) const { return {Vector3::Min(min, o.min), Vector3::Max(max, o.max)}; }
    Aabb Translated(Vector3 d) const { return {min + d, max + d}; }
};

enum class ShapeKind : unsigned char { Box, Sphere, Capsule };

/// A collider's shape placed in the world. Spheres are capsules whose segment has zero length.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;                                       // box and sphere centre; capsule segment midpoint
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box axes (unit)
    Vector3 half;                                         // box half extents along axis[i]
    Vector3 p0, p1;                                       // capsule / sphere segment
    float radius = 0;                                     // capsule and sphere radius

    void Translate(Vector3 d) {
        center += d;
        p0 += d;
        p1 += d;
    }
    Aabb Bounds() const;
};

/// How to push shape A out of shape B: move A by normal * depth (normal points from B towards A).
struct Contact {
    Vector3 normal;
    float depth = 0;
};

/// True when a and b overlap; fills how far and along what to push a out of b.
bool Penetration(const Shape& a, const Shape& b, Contact& out);
/// First entry of the ray origin + dir * t (dir unit, 0 <= t <= maxDistance) into the shape; a ray that
/// starts inside the shape does not hit it.
bool Raycast(const Shape& s, Vector3 origin, Vector3 dir, float maxDistance, float& t, Vector3& normal);
/// The point of the box nearest to p (p itself when inside).
Vector3 ClosestPointOnBox(const Shape& box, Vector3 p);

}  // namespace eng::geom
