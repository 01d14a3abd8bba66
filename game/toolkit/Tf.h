#pragma once
// Tf — a placement record detached from the scene (position, Euler rotation, scale), and static helpers
// that transform points and directions by such records or by bare rotations.
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

/// A placement: translation t, rotation r as Euler angles in degrees (z, then x, then y) and scale s.
/// A value type here: pass a Tf& where a shared, changeable record is wanted.
struct Tf {
    eng::Vector3 t{0, 0, 0};  ///< translation (position)
    eng::Vector3 r{0, 0, 0};  ///< rotation as Euler angles, degrees
    eng::Vector3 s{1, 1, 1};  ///< scale

    /// Origin, no rotation, unit scale.
    Tf() = default;
    /// At t, no rotation, unit scale.
    explicit Tf(eng::Vector3 t_) : t(t_) {}
    /// At t with Euler angles r (degrees), unit scale.
    Tf(eng::Vector3 t_, eng::Vector3 r_) : t(t_), r(r_) {}
    /// At t with the rotation r (stored as its Euler angles, each 0..360), unit scale.
    Tf(eng::Vector3 t_, eng::Quaternion r_) : t(t_), r(r_.eulerAngles()) {}
    /// At t with Euler angles r (degrees) and scale s.
    Tf(eng::Vector3 t_, eng::Vector3 r_, eng::Vector3 s_) : t(t_), r(r_), s(s_) {}
    /// At t with the rotation r (stored as its Euler angles, each 0..360) and scale s.
    Tf(eng::Vector3 t_, eng::Quaternion r_, eng::Vector3 s_) : t(t_), r(r_.eulerAngles()), s(s_) {}

    /// The record of a scene transform: with spc Self its local position, rotation and scale; with
    /// World its world position, rotation and lossy scale. (ExtensionTypeCast.Tf(transform, spc).)
    explicit Tf(const eng::Transform& transform, eng::Space spc = eng::Space::Self);

    /// The rotation made from r, computed on every call.
    eng::Quaternion q() const { return eng::Quaternion::Euler(r); }
    /// Overwrites all three fields (r as Euler angles in degrees).
    void Set(eng::Vector3 t_, eng::Vector3 r_, eng::Vector3 s_) { t = t_, r = r_, s = s_; }

    /// pos carried from the record's local space into its parent space: scaled, rotated, then moved.
    static eng::Vector3 Pnt(const Tf& tf, eng::Vector3 pos);
    /// The inverse of Pnt (the record's scale must have no zero component).
    static eng::Vector3 InvPnt(const Tf& tf, eng::Vector3 pos);
    /// dir rotated by rot.
    static eng::Vector3 Dir(eng::Quaternion rot, eng::Vector3 dir) { return rot * dir; }
    /// dir rotated by the Euler angles rot (degrees).
    static eng::Vector3 Dir(eng::Vector3 rot, eng::Vector3 dir) { return eng::Quaternion::Euler(rot) * dir; }
    /// pos rotated by rot about the origin, through the rotation matrix (same result as Dir).
    static eng::Vector3 Rot(eng::Quaternion rot, eng::Vector3 pos);
    /// pos rotated by the Euler angles rot (degrees) about the origin.
    static eng::Vector3 Rot(eng::Vector3 rot, eng::Vector3 pos) {
        return Rot(eng::Quaternion::Euler(rot), pos);
    }
    /// The record's position turned by ang degrees about the axis through pnt; the record is not changed.
    static eng::Vector3 RotAround(const Tf& tf, eng::Vector3 pnt, eng::Vector3 axis, float ang);
    /// The rotation that faces from pos towards tar with world up.
    static eng::Quaternion LookAt(eng::Vector3 pos, eng::Vector3 tar) {
        return eng::Quaternion::LookRotation(tar - pos);
    }
};
