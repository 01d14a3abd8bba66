/*
 * Turns the box's local size and its transform into the world-space shape used by the geometry
 * tests.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/physics/Geometry_internal.h"

namespace eng {

void BoxCollider::WorldShape(geom::Shape& out) const {
    Vector3 scale;
    out.kind = geom::ShapeKind::Box;
    WorldFrame(out.axis, scale, out.center);
    // fabs keeps the extents non-negative for a negative size; size 2 at scale 3 gives half 3.
    for (int i = 0; i < 3; ++i) out.half[i] = std::fabs(size_[i]) * 0.5f * scale[i];
    out.p0 = out.p1 = out.center;
    out.radius = 0;
}

void BoxCollider::Bind(TypeBuilder<BoxCollider>& t) {
    t.field("size", &BoxCollider::size_);
}

}  // namespace eng
