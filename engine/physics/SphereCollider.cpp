/*
 * Gives the physics code a sphere in world space, built from the local radius and the transform's
 * frame.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/physics/Geometry_internal.h"

namespace eng {

void SphereCollider::WorldShape(geom::Shape& out) const {
    Vector3 scale;
    out.kind = geom::ShapeKind::Sphere;
    WorldFrame(out.axis, scale, out.center);
    // Radius 0.5 under scale (1, 3, 2) becomes 1.5; a negative radius counts by its size.
    out.radius = std::fabs(radius_) * std::fmax(scale.x, std::fmax(scale.y, scale.z));
    out.p0 = out.p1 = out.center;
    out.half = {out.radius, out.radius, out.radius};
}

void SphereCollider::Bind(TypeBuilder<SphereCollider>& t) {
    t.field("radius", &SphereCollider::radius_);
}

}  // namespace eng
