#pragma once
// ExtensionRigidbody — movement constraints, velocity reset and gravity switch of a rigid body, as free
// functions taking the body first. The scene-object family's Rb… members forward here.
#include "engine/physics/Rigidbody.h"

/// Sets the constraints to exactly the freezes whose argument is true (flags 2, 4, 8, 16, 32, 64).
void Constraints(eng::Rigidbody& a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false,
                 bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false);
/// Freezes every position and rotation axis (126).
inline void FreezeAll(eng::Rigidbody& a) {
    a.constraints(eng::kFreezeAll);
}
/// Freezes the three position axes only (14).
inline void FreezePos(eng::Rigidbody& a) {
    a.constraints(eng::kFreezePosition);
}
/// Freezes the three rotation axes only (112).
inline void FreezeRot(eng::Rigidbody& a) {
    a.constraints(eng::kFreezeRotation);
}
/// Clears every constraint (0).
inline void None(eng::Rigidbody& a) {
    a.constraints(eng::kFreezeNone);
}
/// Sets the linear velocity to zero; the angular velocity is kept.
inline void V0(eng::Rigidbody& a) {
    a.velocity({0, 0, 0});
}
/// Switches gravity on (or to useGravity).
inline void UseG(eng::Rigidbody& a, bool useGravity = true) {
    a.useGravity(useGravity);
}
/// Switches gravity off.
inline void NoG(eng::Rigidbody& a) {
    a.useGravity(false);
}
