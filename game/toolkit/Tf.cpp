/*
 * Converts scene transforms into detached records and applies such records to points through
 * matrices rebuilt on every call.
 */
#include "game/toolkit/Tf.h"

#include "engine/math/Matrix4x4.h"

Tf::Tf(const eng::Transform& transform, eng::Space spc) {
    if (spc == eng::Space::World)
        *this = Tf(transform.position(), transform.rotation(), transform.lossyScale());
    else
        *this = Tf(transform.localPosition(), transform.localRotation(), transform.localScale());
}

eng::Vector3 Tf::Pnt(const Tf& tf, eng::Vector3 pos) {
    // With t (1, 0, 0), no rotation and s (2, 2, 2), the point (1, 0, 0) becomes (3, 0, 0).
    return eng::Matrix4x4::TRS(tf.t, tf.q(), tf.s).MultiplyPoint3x4(pos);
}

eng::Vector3 Tf::InvPnt(const Tf& tf, eng::Vector3 pos) {
    return eng::Matrix4x4::TRS(tf.t, tf.q(), tf.s).inverse().MultiplyPoint3x4(pos);
}

eng::Vector3 Tf::Rot(eng::Quaternion rot, eng::Vector3 pos) {
    return eng::Matrix4x4::TRS({0, 0, 0}, rot, {1, 1, 1}).MultiplyVector(pos);
}

eng::Vector3 Tf::RotAround(const Tf& tf, eng::Vector3 pnt, eng::Vector3 axis, float ang) {
    // The offset from pnt is what turns: t (2, 0, 0) about pnt (1, 0, 0), 180 degrees on y, gives
    // the origin.
    return eng::Quaternion::AngleAxis(ang, axis) * (tf.t - pnt) + pnt;
}
