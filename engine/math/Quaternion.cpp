/*
 * Makes rotations from angles, directions and axes, blends between them, and turns them back into
 * degrees. The code treats its inputs as unit quaternions, and q and -q as the same rotation, so
 * measuring and blending look at the sign of the dot product first. RotateTowards builds on Angle
 * and SlerpUnclamped, and LookRotation falls back on FromToRotation when up gives no usable side
 * axis.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace eng {

namespace {

// Wraps an angle in degrees into [0, 360).
float Wrap360(float deg) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 on the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

// Expects perpendicular unit axes that form a pure rotation, without mirroring.
Quaternion FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
    // Columns are the rotated axes; standard matrix-to-quaternion with the largest-diagonal branch.
    float m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
    float m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
    float m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // In each branch s is four times the component taken as 0.25 * s, chosen to be well away from
    // 0 because the others are divided by s. A half turn about y has trace -1 and w = 0; the m11
    // branch gets s = 4 and q = {0, 1, 0, 0}.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    // qy * qx * qz written out: animation samples call this for every bone every frame.
    float hx = d.x * math::kDeg2Rad * 0.5f, hy = d.y * math::kDeg2Rad * 0.5f,
          hz = d.z * math::kDeg2Rad * 0.5f;
    float sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz),
          cz = std::cos(hz);
    return {cz * cy * sx + cx * sy * sz, cz * cx * sy - cy * sx * sz, cy * cx * sz - cz * sy * sx,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 zAxis = forward.normalized();
    if (zAxis.sqrMagnitude() == 0) return identity();
    Vector3 xAxis = Vector3::Cross(up, zAxis).normalized();
    if (xAxis.sqrMagnitude() == 0) {
        // forward is parallel to up: pick any perpendicular so the result stays a valid rotation.
        return FromToRotation(Vector3::forward(), zAxis);
    }
    // Recomputed from the other two axes, so up need not be perpendicular to forward.
    Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about a
    // perpendicular axis is used; up replaces right when a lies along right.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + d are in the ratio of sin and cos of the half angle, so no
    // trigonometry is needed. Right to up gives {0, 0, 1, 1}, which normalizes to 90 degrees about
    // z.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot product above 1, where acos returns NaN.
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * math::kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(theta) approach 0, so a normalized straight blend replaces
    // the division by it.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Follows the same arc as Slerp more cheaply, but its turning speed varies with t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = math::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDegrees 30, t is 1/3; the cap at 1 prevents overshooting. A
    // negative maxDegrees turns away from to.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix elements needed for the y-x-z decomposition (R = Ry * Rx * Rz).
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float sx = math::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    // Near x = ±90 degrees, cos(x) is almost 0 and so are both arguments of each atan2 below,
    // leaving y and z undetermined.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    // Negative angles come back wrapped: a pitch of -30 reads as 330.
    return {Wrap360(ex * math::kRad2Deg), Wrap360(ey * math::kRad2Deg), Wrap360(ez * math::kRad2Deg)};
}

}  // namespace eng
