#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace eng {

class SceneObject;
class Transform;

/// What a 3D contact tells the behaviour it is reported to: the other collider. The record keeps a
/// handle, not a pointer, so one kept past the other object's destruction reports it gone instead of
/// dangling. Trigger callbacks receive the collider itself; code that works with contact records wraps
/// it (`eng::Collision{other}`), which is all a record holds.
class Collision {
public:
    explicit Collision(Collider& other) : collider_(other) {}

    /// The other collider, or nullptr once it is destroyed.
    Collider* collider() const { return collider_.get(); }
    /// The other collider's scene object; throws std::logic_error once the collider is gone.
    SceneObject& gameObject() const;
    /// Its transform (same failure).
    Transform& transform() const;

private:
    Ref<Collider> collider_;
};

}  // namespace eng
