#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
namespace geom {
struct Shape;
}

/// World-space axis-aligned bounds of a collider.
struct Bounds {
    Vector3 min, max;
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

/// Base of the box, sphere and capsule colliders. An enabled collider on an active object takes part in
/// the physics step: solid ones block rigid bodies, triggers report enter and exit to the behaviours of
/// both objects. The rigid body that moves a collider is the first enabled one on its object or an ancestor.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& o) : Behaviour(o), isTrigger_(o.isTrigger_), center_(o.center_) {}
    ~Collider() override;

    /// A trigger reports overlaps instead of blocking bodies.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool on);
    /// Offset of the shape from the object's origin, in the object's local space.
    Vector3 center() const { return center_; }
    void center(Vector3 c) {
        center_ = c;
        Touch();
    }
    /// The rigid body that carries this collider (on its object or an ancestor), or nullptr.
    Rigidbody* attachedRigidbody() const;
    /// World bounds of the shape as it stands now.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    /// Fills the shape as placed by the transform now (used by the physics world).
    virtual void WorldShape(geom::Shape& out) const = 0;

    static void Bind(TypeBuilder<Collider>& t);

protected:
    /// The object's world axes (unit), their scale and the world position of `center`.
    void WorldFrame(Vector3 axis[3], Vector3& scale, Vector3& centre) const;
    /// Bumped by every shape setter, so the physics world knows to re-read the shape.
    void Touch();

    bool isTrigger_ = false;
    Vector3 center_{};
    uint32_t version_ = 0;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // the world this collider is registered with
    uint32_t slot_ = 0;
};

}  // namespace eng
