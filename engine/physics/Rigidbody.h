#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace eng {

class PhysicsWorld;

/// Constraint flags of a rigid body, combined with |. The values are the ones scene files and game code
/// use as plain numbers (all positions 14, all rotations 112, everything 126).
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
    kFreezeAll = 126,
};

/// How AddForce changes the velocity.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object (and the colliders on it and below it) in the physics step: gravity, velocity and
/// requested moves, stopped by solid colliders. Contacts change the linear motion only: bodies slide and
/// stop but do not tumble (angular velocity turns a body only when set). A kinematic body moves only
/// through MovePosition / MoveRotation and is not pushed by contacts.
class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& o);

    /// Linear velocity in units per second (world space).
    Vector3 velocity() const { return velocity_; }
    void velocity(Vector3 v) { velocity_ = v; }
    /// Angular velocity in radians per second about the world axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void angularVelocity(Vector3 w) { angularVelocity_ = w; }
    bool useGravity() const { return useGravity_; }
    void useGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool on) { isKinematic_ = on; }
    /// RigidbodyConstraints flags.
    int constraints() const { return constraints_; }
    void constraints(int flags) { constraints_ = flags & kFreezeAll; }
    float mass() const { return mass_; }
    void mass(float m) { mass_ = m > 1e-6f ? m : 1e-6f; }
    /// Linear damping per second (0: none).
    float drag() const { return drag_; }
    void drag(float d) { drag_ = d < 0 ? 0 : d; }
    /// True after a step in which the body rested on a surface below it.
    bool grounded() const { return grounded_; }

    /// World position of the body (its object's position).
    Vector3 position() const;
    /// Moves the body to p in the next physics step; solid colliders on the way stop it (dynamic bodies).
    void MovePosition(Vector3 p);
    /// Turns the body to q in the next physics step.
    void MoveRotation(Quaternion q);
    /// Adds to the velocity: Force and Impulse divide by the mass, Force and Acceleration act over one step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

    static void Bind(TypeBuilder<Rigidbody>& t);

private:
    friend class PhysicsWorld;
    friend class Collider;
    Vector3 velocity_{}, angularVelocity_{};
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = kFreezeNone;
    float mass_ = 1, drag_ = 0;
    bool grounded_ = false;
    bool hasMove_ = false, hasTurn_ = false;
    Vector3 moveTarget_{};
    Quaternion turnTarget_{};
    Vector3 pendingAcceleration_{};  // from AddForce, applied over the next step
    PhysicsWorld* world_ = nullptr;
    int bodyIndex_ = -1;  // entry in the world's body list
};

}  // namespace eng
