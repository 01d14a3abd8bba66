/*
 * Holds the state of a physics body between steps: callers set velocities, forces and target poses
 * here, and the physics world reads them when it steps. Enabling the body adds it to the current
 * world; disabling or destroying it takes it out of the world it was added to. None of these calls
 * moves the object at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/FlagsCodec.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Registration, requested moves, pending acceleration and the grounded flag keep their defaults: a
// copy belongs to no world until it is enabled, so destroying it cannot remove the original's
// entry.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour(o),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      mass_(o.mass_),
      drag_(o.drag_) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::MovePosition(Vector3 p) {
    hasMove_ = true;
    moveTarget_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
    hasTurn_ = true;
    turnTarget_ = q.normalized();
}

// With mass 2, a Force of 10 adds 5 to the pending acceleration, while an Impulse of 10 adds 5 to
// the velocity immediately. Repeated calls add up.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody::OnDisable() {
    // Uses the stored world, since a newer one may be current by now.
    if (world_) world_->Remove(*this);
}

namespace {

// Combinations come first, so that written lists are as short as they can be.
constexpr FlagName kConstraintNames[] = {
    {"FreezeAll", kFreezeAll},
    {"FreezePosition", kFreezePosition},
    {"FreezeRotation", kFreezeRotation},
    {"FreezePositionX", kFreezePositionX},
    {"FreezePositionY", kFreezePositionY},
    {"FreezePositionZ", kFreezePositionZ},
    {"FreezeRotationX", kFreezeRotationX},
    {"FreezeRotationY", kFreezeRotationY},
    {"FreezeRotationZ", kFreezeRotationZ},
};

}  // namespace

void Rigidbody::Bind(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_);
    // Written as names ("FreezeRotation"); the plain numbers of older files still read.
    FlagsField(t, "constraints", &Rigidbody::constraints_, kConstraintNames);
    t.field("velocity", &Rigidbody::velocity_);
}

}  // namespace eng
