/*
 * Shapes uniform draws from the shared generator into indices, rotations, points and colours. Each
 * method keeps its draws in a fixed order, so reordering them changes what a seeded run produces.
 */
#include "game/toolkit/Rnd.h"

#include <cmath>

#include "engine/math/ColorHsv.h"
#include "game/toolkit/M.h"
#include "game/toolkit/V3.h"

int Rnd::Idx(int n, int i) {
    if (n < 2) return 0;
    // With n = 3 and i = −1 the excluded index is 2, leaving 0 or 1. Redrawing keeps the remaining
    // indices equally likely, but the number of draws varies.
    const int excluded = i < 0 ? n - 1 : i;
    int r = Idx(n);
    while (r == excluded) r = Idx(n);
    return r;
}

eng::Quaternion Rnd::Rot() {
    float x = Val() * 360.0f, y = Val() * 360.0f, z = Val() * 360.0f;
    return eng::Quaternion::Euler(x, y, z);
}

eng::Quaternion Rnd::RotUniform() {
    // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
    float u1 = Val(), u2 = Val() * 2.0f * M::PI, u3 = Val() * 2.0f * M::PI;
    // The squares of a and b sum to 1, so the quaternion already has unit length apart from
    // rounding.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return eng::Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}
        .normalized();
}

eng::Vector3 Rnd::OnUnitSphere() {
    // Equal slices of height on a sphere have equal area, so a uniform z gives even coverage.
    float z = Val1();
    float phi = Val() * 2.0f * M::PI;
    float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {ring * std::cos(phi), ring * std::sin(phi), z};
}

eng::Vector3 Rnd::InUnitSphere() {
    eng::Vector3 dir = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root prevents crowding at the centre:
    // a draw of 0.125 gives radius 0.5.
    return dir * std::cbrt(Val());
}

eng::Vector2 Rnd::InUnitCircle() {
    // Area grows with the square of the radius, hence the root: a draw of 0.25 gives radius 0.5.
    float r = std::sqrt(Val());
    float theta = Val() * 2.0f * M::PI;
    return {r * std::cos(theta), r * std::sin(theta)};
}

eng::Vector2 Rnd::OnUnitCircle() {
    eng::Vector2 p = InUnitCircle();
    float m = p.magnitude();
    return m > 0 ? p / m : eng::Vector2{0, 0};
}

eng::Vector3 Rnd::Pos(eng::Vector3 a, eng::Vector3 b) {
    eng::Vector3 lo = V3::Min(a, b), hi = V3::Max(a, b);
    float x = Rng(lo.x, hi.x);
    float y = Rng(lo.y, hi.y);
    float z = Rng(lo.z, hi.z);
    return {x, y, z};
}

eng::Color Rnd::Col() {
    float r = Val(), g = Val(), b = Val();
    return {r, g, b, 1};
}

eng::Color Rnd::ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin,
                       float aMax) {
    float h = Rng(hMin, hMax);
    float s = Rng(sMin, sMax);
    float v = Rng(vMin, vMax);
    float a = Rng(aMin, aMax);
    eng::Color c = eng::ColorHsv::HSVToRGB(h, s, v, true);
    // The conversion takes no alpha, so the drawn one is set afterwards.
    c.a = a;
    return c;
}
