#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A capsule around `center`: total `height` (ends included) along local axis `direction` (0 x, 1 y, 2 z)
/// and `radius`. A height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void radius(float r) {
        radius_ = r;
        Touch();
    }
    float height() const { return height_; }
    void height(float h) {
        height_ = h;
        Touch();
    }
    int direction() const { return direction_; }
    void direction(int axis) {
        direction_ = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
        Touch();
    }
    void WorldShape(geom::Shape& out) const override;
    static void Bind(TypeBuilder<CapsuleCollider>& t);

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace eng
