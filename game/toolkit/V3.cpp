#include "game/toolkit/V3.h"

#include <cmath>

#include "game/toolkit/M.h"

namespace {

// Any unit vector perpendicular to n (n a unit vector).
eng::Vector3 AnyPerpendicular(eng::Vector3 n) {
    eng::Vector3 c = eng::Vector3::Cross(n, std::fabs(n.x) < 0.9f ? V3::r : V3::u);
    return c.normalized();
}

// Turns the unit vector from towards the unit vector to by angle radians (angle may exceed the angle
// between them or be negative); the turn is about from × to, or any perpendicular axis when they are
// (anti)parallel.
eng::Vector3 TurnTowards(eng::Vector3 from, eng::Vector3 to, float angle) {
    eng::Vector3 ortho = to - from * eng::Vector3::Dot(from, to);
    float len = ortho.magnitude();
    ortho = len > 1e-6f ? ortho / len : AnyPerpendicular(from);
    return from * std::cos(angle) + ortho * std::sin(angle);
}

}  // namespace

eng::Vector3 V3::Mul(std::span<const T> arr) {
    if (arr.empty()) return O;
    T p = I;
    for (const T& v : arr) p = Mul(p, v);
    return p;
}

bool V3::IsBet(T v, T a, T b) {
    return M::IsBet(v.x, a.x, b.x) && M::IsBet(v.y, a.y, b.y) && M::IsBet(v.z, a.z, b.z);
}

eng::Vector3 V3::Clamp(T v, T a, T b) {
    return {M::Clamp(v.x, a.x, b.x), M::Clamp(v.y, a.y, b.y), M::Clamp(v.z, a.z, b.z)};
}

void V3::LisMinMax(const std::vector<T>& lis, T& min, T& max) {
    if (lis.empty()) return;
    min = posInf;
    max = negInf;
    for (const T& v : lis) {
        min = Min(min, v);
        max = Max(max, v);
    }
}

float V3::SignAng(T a, T b, T axis) {
    float ang = Ang(a, b);
    return T::Dot(axis, T::Cross(a, b)) < 0 ? -ang : ang;
}

eng::Vector3 V3::ClampMag(T v, float d) {
    float m = v.magnitude();
    return m > d ? v * (d / m) : v;
}

eng::Vector3 V3::Nor(T v) {
    float m = v.magnitude();
    return m > 0.00001f ? v / m : O;
}

void V3::OrthoNor(T& nor, T& tangent) {
    nor = Nor(nor);
    if (nor == O) nor = f;  // no direction to keep: fall back to forward so the basis stays usable
    tangent = Nor(tangent - nor * T::Dot(tangent, nor));
    if (tangent == O) tangent = AnyPerpendicular(nor);
}

void V3::OrthoNor(T& nor, T& tangent, T& binor) {
    OrthoNor(nor, tangent);
    binor = Nor(binor - nor * T::Dot(binor, nor) - tangent * T::Dot(binor, tangent));
    if (binor == O) binor = T::Cross(nor, tangent).normalized();
}

eng::Vector3 V3::Slerp(T a, T b, float t) {
    return UnSlerp(a, b, M::Clamp01(t));
}

eng::Vector3 V3::UnSlerp(T a, T b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return UnLerp(a, b, t);
    T na = a / la, nb = b / lb;
    float angle = std::acos(M::Clamp(T::Dot(na, nb), -1.0f, 1.0f));
    return TurnTowards(na, nb, angle * t) * M::UncLerp(la, lb, t);
}

eng::Vector3 V3::Rot(T a, T b, float maxRadD, float maxMagD) {
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return Move(a, b, maxMagD);
    T na = a / la, nb = b / lb;
    float angle = std::acos(M::Clamp(T::Dot(na, nb), -1.0f, 1.0f));
    float step = angle < maxRadD ? angle : maxRadD;
    return TurnTowards(na, nb, step) * M::Move(la, lb, maxMagD);
}

eng::Vector3 V3::DegLerp(float t, std::span<const T> arr) {
    std::vector<float> xs, ys, zs;
    xs.reserve(arr.size()), ys.reserve(arr.size()), zs.reserve(arr.size());
    for (const T& v : arr) xs.push_back(v.x), ys.push_back(v.y), zs.push_back(v.z);
    return {M::DegLerp(t, xs), M::DegLerp(t, ys), M::DegLerp(t, zs)};
}
