/*
 * Turns radius, height and direction into a world-space segment with a radius, the form the
 * round-shape tests work on.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/physics/Geometry_internal.h"

namespace eng {

void CapsuleCollider::WorldShape(geom::Shape& out) const {
    Vector3 scale;
    out.kind = geom::ShapeKind::Capsule;
    WorldFrame(out.axis, scale, out.center);
    // Binding names the field, not the clamping setter, so a bad axis is caught here and read as
    // y.
    int d = direction_ < 0 || direction_ > 2 ? 1 : direction_;
    float across = std::fmax(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    out.radius = std::fabs(radius_) * across;
    // Height 2 and radius 0.5 at scale 1 leave 0.5; a short capsule clamps to 0 and becomes a
    // sphere.
    float halfSegment = std::fmax(0.0f, std::fabs(height_) * 0.5f * scale[d] - out.radius);
    out.p0 = out.center - out.axis[d] * halfSegment;
    out.p1 = out.center + out.axis[d] * halfSegment;
    out.half = {out.radius, out.radius, out.radius};
    out.half[d] = halfSegment + out.radius;
}

void CapsuleCollider::Bind(TypeBuilder<CapsuleCollider>& t) {
    t.field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

}  // namespace eng
