#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Geometry_internal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::~Collider() {
    // A world torn down without callbacks deletes its objects directly: unregister quietly.
    if (world_) world_->Remove(*this, false);
}

void Collider::Touch() {
    ++version_;
    if (world_) world_->Refresh(*this);
}

void Collider::isTrigger(bool on) {
    isTrigger_ = on;
    Touch();
}

void Collider::OnEnable() {
    // With no current world the collider simply stays unregistered.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Component* c : t->gameObject().components())
            if (auto* rb = ComponentCast<Rigidbody>(c); rb && rb->world_) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    geom::Shape s;
    WorldShape(s);
    geom::Aabb b = s.Bounds();
    return {b.min, b.max};
}

void Collider::WorldFrame(Vector3 axis[3], Vector3& scale, Vector3& centre) const {
    Matrix4x4 m = transform().localToWorldMatrix();
    for (int i = 0; i < 3; ++i) {
        // m.m[i] is the image of local axis i; its length is the scale, so scale is never
        // negative.
        Vector3 col{m.m[i][0], m.m[i][1], m.m[i][2]};
        float len = col.magnitude();
        scale[i] = len;
        // An axis scaled to nothing has no direction, so a unit axis stands in and avoids dividing
        // by zero.
        axis[i] = len > 1e-9f ? col / len : Vector3{i == 0 ? 1.0f : 0, i == 1 ? 1.0f : 0, i == 2 ? 1.0f : 0};
    }
    centre = m.MultiplyPoint3x4(center_);
}

void Collider::Bind(TypeBuilder<Collider>& t) {
    t.field("isTrigger", &Collider::isTrigger_).field("center", &Collider::center_);
}

}  // namespace eng
