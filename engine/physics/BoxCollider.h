#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A box of `size` (local units, scaled by the transform) around `center`.
class BoxCollider final : public Collider {
public:
    Vector3 size() const { return size_; }
    void size(Vector3 s) {
        size_ = s;
        Touch();
    }
    void WorldShape(geom::Shape& out) const override;
    static void Bind(TypeBuilder<BoxCollider>& t);

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace eng
