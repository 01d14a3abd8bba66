/*
 * Evaluates curves and turns them into point lists. The Bézier functions nest interpolations, the
 * segment spline samples the Catmull-Rom polynomial, and the list spline joins such segments, then
 * passes them to the equal-spacing resampler if a spacing is given. No state is kept between
 * calls.
 */
#include "game/toolkit/Crv.h"

#include <stdexcept>

#include "game/toolkit/M.h"

eng::Vector3 Crv::QuadraticCurve(T a, T b, T c, float t) {
    return T::Lerp(T::Lerp(a, b, t), T::Lerp(b, c, t), t);
}

eng::Vector3 Crv::CubicCurve(T a, T b, T c, T d, float t) {
    return T::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

eng::Vector3 Crv::GetCatmullRomPosition(T p0, T p1, T p2, T p3, float t) {
    // The four coefficients are kept doubled, and the return line halves the sum. At t = 1 they
    // add up to 2 * p2, so the curve lands on p2.
    T a = p1 * 2.0f;
    T b = p2 - p0;
    T c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    T d = p1 * 3.0f - p0 - p2 * 3.0f + p3;
    return (a + b * t + c * (t * t) + d * (t * t * t)) * 0.5f;
}

std::vector<eng::Vector3> Crv::CatmullRomSpline(T p0, T p1, T p2, T p3, int smt, bool isStaIn, bool isEndIn) {
    std::vector<T> out;
    out.reserve(static_cast<size_t>(smt > 0 ? smt + 1 : 2));
    if (isStaIn) out.push_back(p1);
    // With smt at 1 or below the loop makes no pass, so smt = 0 never divides.
    for (int i = 1; i < smt; ++i) out.push_back(GetCatmullRomPosition(p0, p1, p2, p3, float(i) / float(smt)));
    if (isEndIn) out.push_back(p2);
    return out;
}

std::vector<eng::Vector3> Crv::CatmullRomSpline(const std::vector<T>& pnts, int smt, float spc, bool isLoop) {
    std::vector<T> out;
    const int n = static_cast<int>(pnts.size());
    auto at = [&](int i) { return pnts[static_cast<size_t>(M::RepIdx(i, n))]; };
    auto append = [&](const std::vector<T>& seg) { out.insert(out.end(), seg.begin(), seg.end()); };
    if (isLoop) {
        // Starting at k = -1 makes the first segment run from pnts[0] to pnts[1]. Segments omit
        // their start because the previous one ends there. An empty list makes no pass, so at() is
        // not called with n = 0.
        for (int k = -1; k <= n - 2; ++k)
            append(CatmullRomSpline(at(k), at(k + 1), at(k + 2), at(k + 3), smt, false, true));
    } else {
        for (int i = 0; i <= n - 4; ++i)
            append(CatmullRomSpline(pnts[i], pnts[i + 1], pnts[i + 2], pnts[i + 3], smt, i == 0, true));
    }
    if (spc > 0.01f) return PntsSameDisBetPnts(out, spc);
    return out;
}

float Crv::PntsDis(const std::vector<T>& pnts) {
    float sum = 0;
    for (size_t i = 1; i < pnts.size(); ++i) sum += T::Distance(pnts[i - 1], pnts[i]);
    return sum;
}

std::vector<eng::Vector3> Crv::PntsSameDisBetPnts(const std::vector<T>& pnts, float dis) {
    // A spacing of zero or less never advances the cursor: without this check the loop below would run
    // forever and fill memory.
    if (!(dis > 0)) throw std::invalid_argument("Crv::PntsSameDisBetPnts: spacing must be positive");
    std::vector<T> out;
    if (pnts.empty()) return out;
    out.push_back(pnts[0]);
    T cursor = pnts[0];
    for (size_t i = 1; i < pnts.size(); ++i) {
        const T q = pnts[i];
        // The cursor carries over from one vertex to the next. Points 0, 2.5 and 5 on a line with
        // dis 1 give 0, 1, 2, 3, 4; the strict comparison leaves 5 to the final push_back.
        while (T::Distance(cursor, q) > dis) {
            T next = T::MoveTowards(cursor, q, dis);
            if (next == cursor) break;  // dis below the float resolution at this distance: no progress
            cursor = next;
            out.push_back(cursor);
        }
    }
    out.push_back(pnts.back());
    return out;
}
