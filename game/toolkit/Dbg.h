#pragma once
// Dbg — wire shapes for development: lines, rays, polylines, spheres, cylinders and boxes in world
// space, all made of engine debug lines (eng::Debug; nothing is drawn when it is disabled, as in player
// builds). Colours default to (0, 0, 0, 0), which draws opaque black; dur is seconds of game time (0:
// one frame).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

/// Debug-drawing helpers (a static class). Positions and sizes in world units.
struct Dbg {
    using C = eng::Color;
    /// One segment from a to b.
    static void Line(eng::Vector3 a, eng::Vector3 b, C col = C{0, 0, 0, 0}, float dur = 0);
    /// One segment from a to a + dir.
    static void Ray(eng::Vector3 a, eng::Vector3 dir, C col = C{0, 0, 0, 0}, float dur = 0);
    /// The polyline through pnts in col; with isShowPnt every point also gets a sphere of radius r in col2.
    static void Curve(const std::vector<eng::Vector3>& pnts, C col = C{0, 0, 0, 0}, float dur = 0,
                      bool isShowPnt = false, float r = 0.1f, C col2 = C{0, 0, 0, 0});
    /// Three wire circles (decagons, 30 segments) of radius r around pos.
    static void Sphere(eng::Vector3 pos, float r, C col = C{0, 0, 0, 0}, float dur = 0);
    /// A wire cylinder of radius r and height h centred at pos, axis along world up (30 segments).
    static void Cylinder(eng::Vector3 pos, float r, float h, C col = C{0, 0, 0, 0}, float dur = 0);
    /// The 12 edges of the axis-aligned box centred at pos with full edge lengths size.
    static void Cube(eng::Vector3 pos, eng::Vector3 size, C col = C{0, 0, 0, 0}, float dur = 0);
};
