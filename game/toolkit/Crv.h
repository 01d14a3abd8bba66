#pragma once
// Crv — curves through control points: quadratic and cubic Bézier, uniform Catmull-Rom splines (one
// segment, or open or closed through a list), polyline length and equal-spacing resampling.
#include <vector>

#include "engine/math/Vector3.h"

/// Curve helpers (a static class). Points are world or local units alike; lists are ordered.
struct Crv {
    using T = eng::Vector3;
    /// Quadratic Bézier by repeated clamped interpolation; t clamped to 0..1 (a at 0, c at 1).
    static T QuadraticCurve(T a, T b, T c, float t);
    /// Cubic Bézier: the clamped blend of the quadratic curves (a, b, c) and (b, c, d); a at 0, d at 1.
    static T CubicCurve(T a, T b, T c, T d, float t);
    /// Uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1), shaped by p0 and p3; t not clamped.
    static T GetCatmullRomPosition(T p0, T p1, T p2, T p3, float t);
    /// One segment's points: p1 if isStaIn, the points at t = i/smt for i = 1..smt−1, then p2 if isEndIn.
    static std::vector<T> CatmullRomSpline(T p0, T p1, T p2, T p3, int smt, bool isStaIn = true,
                                           bool isEndIn = true);
    /// A spline through all of pnts, smt points per segment. Closed (isLoop): n·smt points ending at
    /// pnts[0]. Open: 1 + (n − 3)·smt points from pnts[1] to pnts[n − 2] (empty below four points).
    /// With spc > 0.01 the result is resampled to spacing spc.
    static std::vector<T> CatmullRomSpline(const std::vector<T>& pnts, int smt = 5, float spc = -1,
                                           bool isLoop = true);
    /// Polyline length: the sum of the distances between consecutive points (0 below two points).
    static float PntsDis(const std::vector<T>& pnts);
    /// The polyline resampled so that consecutive points are dis apart in a straight line (the last
    /// point may be closer; corners are cut). dis must be positive: otherwise throws std::invalid_argument.
    static std::vector<T> PntsSameDisBetPnts(const std::vector<T>& pnts, float dis);
};
