/*
 * Builds wire shapes out of straight segments. Curve, Sphere, Cylinder and Cube all end in Line,
 * which, like Ray, settles the colour and hands the segment to the engine's debug drawing. No
 * shape is stored here; dur goes along with each segment.
 */
#include "game/toolkit/Dbg.h"

#include "engine/render/Debug.h"
#include "game/toolkit/Col.h"
#include "game/toolkit/M.h"
#include "game/toolkit/V3.h"

void Dbg::Line(eng::Vector3 a, eng::Vector3 b, C col, float dur) {
    // col is a by-value copy, so replacing the default colour does not reach the caller.
    Col::DefBlack(col);
    eng::Debug::DrawLine(a, b, col, dur);
}

void Dbg::Ray(eng::Vector3 a, eng::Vector3 dir, C col, float dur) {
    Col::DefBlack(col);
    eng::Debug::DrawRay(a, dir, col, dur);
}

void Dbg::Curve(const std::vector<eng::Vector3>& pnts, C col, float dur, bool isShowPnt, float r, C col2) {
    // The loop marks only the far end of each segment, so the first point gets its sphere here,
    // and a one-point list still shows.
    if (isShowPnt && !pnts.empty()) Sphere(pnts[0], r, col2, dur);
    for (size_t i = 0; i + 1 < pnts.size(); ++i) {
        Line(pnts[i], pnts[i + 1], col, dur);
        if (isShowPnt) Sphere(pnts[i + 1], r, col2, dur);
    }
}

void Dbg::Sphere(eng::Vector3 pos, float r, C col, float dur) {
    // Angles are in degrees: ten steps of 36, the last from 324 to 360, which closes the circles.
    for (float t = 0; t < 360; t += 36) {
        float t2 = t + 36;
        float s = M::Sin(t), c = M::Cos(t), s2 = M::Sin(t2), c2 = M::Cos(t2);
        Line(pos + eng::Vector3{0, r * s, r * c}, pos + eng::Vector3{0, r * s2, r * c2}, col, dur);
        Line(pos + eng::Vector3{r * c, r * s, 0}, pos + eng::Vector3{r * c2, r * s2, 0}, col, dur);
        Line(pos + eng::Vector3{r * s, 0, r * c}, pos + eng::Vector3{r * s2, 0, r * c2}, col, dur);
    }
}

void Dbg::Cylinder(eng::Vector3 pos, float r, float h, C col, float dur) {
    const eng::Vector3 half = V3::u * (h / 2);
    auto ring = [&](float t) { return pos + eng::Vector3{r * M::Sin(t), 0, r * M::Cos(t)}; };
    for (float t = 0; t < 360; t += 36) {
        Line(ring(t) + half, ring(t + 36) + half, col, dur);
        Line(ring(t) - half, ring(t + 36) - half, col, dur);
        Line(ring(t) + half, ring(t) - half, col, dur);
    }
}

void Dbg::Cube(eng::Vector3 pos, eng::Vector3 size, C col, float dur) {
    const float x0 = pos.x - size.x / 2, x1 = pos.x + size.x / 2;
    const float y0 = pos.y - size.y / 2, y1 = pos.y + size.y / 2;
    const float z0 = pos.z - size.z / 2, z1 = pos.z + size.z / 2;
    // Corners are listed in order around the rectangle, so neighbours differ along one axis and (i
    // + 1) % 4 joins corner 3 back to corner 0.
    const float corners[4][2] = {{x0, z0}, {x0, z1}, {x1, z1}, {x1, z0}};
    for (int i = 0; i < 4; ++i) {
        const auto& p = corners[i];
        const auto& q = corners[(i + 1) % 4];
        Line({p[0], y1, p[1]}, {q[0], y1, q[1]}, col, dur);
    }
    for (const auto& p : corners) Line({p[0], y1, p[1]}, {p[0], y0, p[1]}, col, dur);
    for (int i = 0; i < 4; ++i) {
        const auto& p = corners[i];
        const auto& q = corners[(i + 1) % 4];
        Line({p[0], y0, p[1]}, {q[0], y0, q[1]}, col, dur);
    }
}
