#pragma once
// Ang — angles in degrees with an explicit turning direction.
//
// An angle window is 360 degrees wide and starts at a. cw = true is the direction of increasing angles
// (clockwise seen from above in the engine's frame) and gives the window a ≤ x < a + 360; cw = false
// gives a − 360 < x ≤ a.
//
// Sections: 1. wrapping and nearness  2. differences, blends and moves  3. between-tests and clamping
//           4. headings (mathematical ↔ engine)
#include "engine/math/Vector3.h"

/// Angle helpers (a static class). All angles in degrees.
struct Ang {
    // ---- 1. Wrapping and nearness -----------------------------------------------------------------
    /// f wrapped into the 360-degree window that starts at a and runs in direction cw.
    static float Rep(float f, float a = 0, bool cw = true);
    /// Whether b is reached from a in direction cw in less than half a turn.
    static bool IsNear(float a, float b, bool cw = true);

    // ---- 2. Differences, blends and moves ---------------------------------------------------------
    /// Shortest signed difference from a to b, in −180 < result ≤ 180.
    static float Dis(float a, float b);
    /// a + Dis(a, b)·t, t clamped to 0..1: the shorter way round; the result is not wrapped.
    static float Lerp(float a, float b, float t);
    /// From a towards b in direction cw: M::Lerp(a, Rep(b, a, cw), t), t clamped to 0..1.
    static float Lerp(float a, float b, float t, bool cw);
    /// a moved the shorter way towards b by at most d degrees (b itself when closer than d).
    static float Move(float a, float b, float d);
    /// a moved towards b in direction cw by at most d degrees: M::Move(a, Rep(b, a, cw), d).
    static float Move(float a, float b, float d, bool cw);

    // ---- 3. Between-tests and clamping ------------------------------------------------------------
    /// Whether f lies on the shorter arc between a and b; the ends count as inside when that arc
    /// runs in direction cw and as outside when it runs the other way.
    static bool IsBet(float f, float a, float b, bool cw);
    /// Whether f lies on the shorter arc between a and b, both ends included (by signed differences).
    static bool IsBet(float f, float a, float b);
    /// f clamped onto the shorter arc between a and b; values outside go to the arc's end, in d..d + 360
    /// where d is the arc's start.
    static float Clamp(float f, float a, float b);

    // ---- 4. Headings -------------------------------------------------------------------------------
    /// A mathematical angle (counter-clockwise from +x) as an engine heading (clockwise from +z),
    /// (90 − ang) in 0..360, when isEngine; otherwise ang wrapped into 0..360.
    static float EngineOrReal(float ang, bool isEngine);
    /// Heading from a to b seen from above (x/z plane), 0..360.
    static float LookDown(eng::Vector3 a, eng::Vector3 b, bool isEngine = true);
    /// Direction from a to b seen from the front (x/y plane), 0..360.
    static float LookForward(eng::Vector3 a, eng::Vector3 b, bool isEngine = true);
    /// The point (r·cos ang, 0, r·sin ang) on a horizontal circle of radius r, ang from +x.
    static eng::Vector3 V3(float r, float ang);
};
