#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A sphere of `radius` around `center`; the radius scales with the largest axis of the transform's scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void radius(float r) {
        radius_ = r;
        Touch();
    }
    void WorldShape(geom::Shape& out) const override;
    static void Bind(TypeBuilder<SphereCollider>& t);

private:
    float radius_ = 0.5f;
};

}  // namespace eng
