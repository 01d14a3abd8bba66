/*
 * Solves projectile motion under the engine's vertical gravity, read afresh on each call. H and
 * Ang find the launch velocity from a to b for a given apex height or launch angle, Pnt and Pnts
 * follow a velocity over time, and V0H and V0Ang recover height and angle from one.
 */
#include "game/toolkit/Hpm.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace {

float G() {
    return eng::Physics::gravity().y;
}

float Elevation(eng::Vector3 v) {
    return eng::Vector3::Angle(v, {v.x, 0, v.z});
}

}  // namespace

eng::Vector3 Hpm::Pnt(T a, T v0, float time) {
    return a + v0 * time + T{0, G(), 0} * (time * time * 0.5f);
}

std::vector<eng::Vector3> Hpm::Pnts(T a, T v0, float time, int n) {
    std::vector<T> out;
    out.reserve(static_cast<size_t>(n > 0 ? n + 1 : 1));
    out.push_back(a);
    for (int i = 1; i <= n; ++i) out.push_back(Pnt(a, v0, float(i) * time / float(n)));
    return out;
}

eng::Vector3 Hpm::H(T a, T b, float h, float& time, float& ang) {
    const float g = G();
    // h is measured from a. With downward gravity, real roots need h >= 0 and h >= b.y - a.y;
    // otherwise the result is NaN. For g = -10, h = 5 and level ends, both times are 1 and up is
    // 10.
    float tUp = std::sqrt(-2.0f * h / g);
    float tDown = std::sqrt(2.0f * (b.y - a.y - h) / g);
    time = tUp + tDown;
    float up = std::sqrt(-2.0f * g * h) * -(g >= 0 ? 1.0f : -1.0f);
    T v{(b.x - a.x) / time, up, (b.z - a.z) / time};
    ang = Elevation(v);
    return v;
}

eng::Vector3 Hpm::H(T a, T b, float h) {
    float time, ang;
    return H(a, b, h, time, ang);
}

eng::Vector3 Hpm::Ang(T a, T b, float ang, float& time, float& h) {
    const float g = G();
    T flat{b.x - a.x, 0, b.z - a.z};
    float d = flat.magnitude();
    float dy = b.y - a.y;
    float k = std::tan(ang * 0.017453292f);
    // v is the horizontal speed, solved from dy = d * k + g * d * d / (2 * v * v). With g negative
    // it is real only while dy < d * k.
    float v = std::sqrt(g * d * d / (2.0f * (dy - d * k)));
    T vel = eng::Quaternion::LookRotation(flat) * T{0, k * v, v};
    h = vel.y * vel.y / (-2.0f * g);
    time = std::sqrt(-2.0f * h / g) + std::sqrt(2.0f * (dy - h) / g);
    return vel;
}

eng::Vector3 Hpm::Ang(T a, T b, float ang) {
    float time, h;
    return Ang(a, b, ang, time, h);
}

float Hpm::V0H(T v0) {
    return v0.y * v0.y / (-2.0f * G());
}

float Hpm::V0Ang(T v0) {
    float e = Elevation(v0);
    // Elevation is unsigned, so the sign is taken from v0.y.
    return v0.y < 0 ? -e : e;
}
