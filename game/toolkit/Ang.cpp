/*
 * Works on angles by moving one into the 360-degree window that starts at the other, after which
 * ordinary number comparisons and blends apply. Functions with a direction do this through Rep;
 * those without take the shorter way from Dis.
 */
#include "game/toolkit/Ang.h"

#include <cmath>

#include "game/toolkit/M.h"

float Ang::Rep(float f, float a, bool cw) {
    return M::Rep(f, a, a + 360.0f * (cw ? 1.0f : -1.0f));
}

bool Ang::IsNear(float a, float b, bool cw) {
    return std::fabs(a - Rep(b, a, cw)) < 180.0f;
}

float Ang::Dis(float a, float b) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float d = M::Rep(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float Ang::Lerp(float a, float b, float t) {
    return a + Dis(a, b) * M::Clamp01(t);
}

float Ang::Lerp(float a, float b, float t, bool cw) {
    return M::Lerp(a, Rep(b, a, cw), t);
}

float Ang::Move(float a, float b, float d) {
    float dis = Dis(a, b);
    // Returns b as given: moving 350 towards 10 by 30 yields 10, not 370.
    if (std::fabs(dis) < d) return b;
    return M::Move(a, a + dis, d);
}

float Ang::Move(float a, float b, float d, bool cw) {
    return M::Move(a, Rep(b, a, cw), d);
}

bool Ang::IsBet(float f, float a, float b, bool cw) {
    bool near = IsNear(a, b, cw);
    // When the arc in direction cw is the long one, the test is inverted: for a = 0, b = 270, f =
    // 300 is outside it and so on the shorter arc.
    return near == M::IsBet(Rep(f, a, cw), a, Rep(b, a, cw));
}

bool Ang::IsBet(float f, float a, float b) {
    float arc = Dis(a, b), part = Dis(a, f);
    return arc >= 0 ? (part >= 0 && part <= arc) : (part <= 0 && part >= arc);
}

float Ang::Clamp(float f, float a, float b) {
    bool near = IsNear(a, b, true);
    float start = near ? a : b;
    float end = M::Rep(near ? b : a, start, start + 360.0f);
    return M::Clamp(M::Rep(f, start, start + 360.0f), start, end);
}

float Ang::EngineOrReal(float ang, bool isEngine) {
    if (isEngine) return M::Rep(540.0f - M::Rep(ang + 90.0f, 0.0f, 360.0f), 0.0f, 360.0f);
    return M::Rep(ang, 0.0f, 360.0f);
}

float Ang::LookDown(eng::Vector3 a, eng::Vector3 b, bool isEngine) {
    return EngineOrReal(M::Atan2(b.z - a.z, b.x - a.x), isEngine);
}

float Ang::LookForward(eng::Vector3 a, eng::Vector3 b, bool isEngine) {
    return EngineOrReal(M::Atan2(b.y - a.y, b.x - a.x), isEngine);
}

eng::Vector3 Ang::V3(float r, float ang) {
    return {r * M::Cos(ang), 0.0f, r * M::Sin(ang)};
}
