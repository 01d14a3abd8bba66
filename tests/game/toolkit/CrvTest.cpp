/*
 * Checks the curve helpers: Bezier points, Catmull-Rom points and splines, and the measuring and
 * even respacing of point lists. Splines are built segment by segment from a number of steps and
 * can then be resampled at a fixed spacing. The tests therefore pin exact point counts as well as
 * positions, since an end point doubled or lost at a joint would show there first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/toolkit/Crv.h"
#include "support/ExpectVec.h"

namespace {

using testsupport::ExpectVec;

using eng::Vector3;

TEST(Crv, BezierCurves) {
    Vector3 a{0, 0, 0}, b{2, 4, 0}, c{4, 0, 2}, d{6, 6, 6};
    ExpectVec(Crv::QuadraticCurve(a, b, c, 0), a);
    ExpectVec(Crv::QuadraticCurve(a, b, c, 1), c);
    // The weights at the middle are 1/4, 2/4 and 1/4, which gives (2, 2, 0.5).
    ExpectVec(Crv::QuadraticCurve(a, b, c, 0.5f), (a + b * 2 + c) * 0.25f);
    // A parameter beyond 1 is clamped, so the curve does not run past its last point.
    ExpectVec(Crv::QuadraticCurve(a, b, c, 1.5f), c);
    ExpectVec(Crv::CubicCurve(a, b, c, d, 0), a);
    ExpectVec(Crv::CubicCurve(a, b, c, d, 1), d);
    ExpectVec(Crv::CubicCurve(a, b, c, d, 0.5f), (a + b * 3 + c * 3 + d) * 0.125f);
}

TEST(Crv, CatmullRomPointPassesThroughItsInnerPoints) {
    Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 1, 1}, p3{4, 4, 4};
    ExpectVec(Crv::GetCatmullRomPosition(p0, p1, p2, p3, 0), p1);
    ExpectVec(Crv::GetCatmullRomPosition(p0, p1, p2, p3, 1), p2);
    // Collinear, evenly spaced points: linear motion.
    for (float t : {0.25f, 0.5f, 0.8f})
        ExpectVec(Crv::GetCatmullRomPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, t), {1 + t, 0, 0});
}

TEST(Crv, SegmentAndSplineSizes) {
    Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{3, 1, 0};
    // Five steps from p1 to p2 give six points; the two flags drop the first and the last, leaving
    // four.
    EXPECT_EQ(Crv::CatmullRomSpline(p0, p1, p2, p3, 5).size(), 6u);
    EXPECT_EQ(Crv::CatmullRomSpline(p0, p1, p2, p3, 5, false, false).size(), 4u);

    std::vector<Vector3> four{p0, p1, p2, p3};
    // In an open spline the outermost points only shape the curve, which runs from p1 to p2. Four
    // points are thus the minimum, and three give an empty result.
    auto open = Crv::CatmullRomSpline(four, 5, -1, false);
    ASSERT_EQ(open.size(), 6u);
    ExpectVec(open.front(), p1);
    ExpectVec(open.back(), p2);
    EXPECT_TRUE(Crv::CatmullRomSpline({p0, p1, p2}, 5, -1, false).empty());
    // Six points leave three segments of 4 steps, plus the single starting point: 13.
    EXPECT_EQ(Crv::CatmullRomSpline({p0, p1, p2, p3, {5, 5, 5}, {6, 0, 0}}, 4, -1, false).size(), 1u + 3 * 4);

    std::vector<Vector3> three{{0, 0, 0}, {4, 0, 0}, {2, 0, 3}};
    // A closed spline has one segment per input point, 3 × 5 = 15. No start point is added,
    // because the last segment ends on it.
    auto closed = Crv::CatmullRomSpline(three, 5);
    ASSERT_EQ(closed.size(), 15u);
    ExpectVec(closed.back(), three[0]);
    ExpectVec(closed[4], three[1]);  // each segment ends on its point
    ExpectVec(closed[9], three[2]);
}

TEST(Crv, SplineResampledWhenSpacingGiven) {
    std::vector<Vector3> pts{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    auto spaced = Crv::CatmullRomSpline(pts, 8, 1.0f, true);
    // The final gap is left out, as the end point is kept even when less than a full step remains.
    for (size_t i = 1; i + 1 < spaced.size(); ++i)
        EXPECT_NEAR(Vector3::Distance(spaced[i - 1], spaced[i]), 1, 1e-4f);
    EXPECT_EQ(Crv::CatmullRomSpline(pts, 8, 0.01f, true).size(), 32u);  // 0.01 or less: as built
}

TEST(Crv, LengthAndResampling) {
    EXPECT_FLOAT_EQ(Crv::PntsDis({{0, 0, 0}, {3, 4, 0}, {3, 4, 10}}), 15);
    EXPECT_EQ(Crv::PntsDis({{1, 1, 1}}), 0);
    // Steps of 3 reach 9, then the end at 10 is appended after a shorter gap.
    auto r = Crv::PntsSameDisBetPnts({{0, 0, 0}, {10, 0, 0}}, 3);
    std::vector<float> xs;
    for (auto p : r) xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<float>{0, 3, 6, 9, 10}));
    EXPECT_EQ(Crv::PntsSameDisBetPnts({{0, 0, 0}, {10, 0, 0}}, 5).size(), 3u);  // no duplicate end
    EXPECT_TRUE(Crv::PntsSameDisBetPnts({}, 3).empty());
    // A corner is cut: the cursor stays put between input points.
    auto corner = Crv::PntsSameDisBetPnts({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 1.5f);
    // Spacing is the straight distance between neighbouring results, not the length along the
    // input path; the last gap may again be shorter.
    for (size_t i = 1; i + 1 < corner.size(); ++i)
        EXPECT_NEAR(Vector3::Distance(corner[i - 1], corner[i]), 1.5f, 1e-5f);
    ExpectVec(corner.back(), {2, 0, 2});
}

TEST(Crv, ResamplingRejectsSpacingThatNeverAdvances) {
    EXPECT_THROW(Crv::PntsSameDisBetPnts({{0, 0, 0}, {1, 0, 0}}, 0), std::invalid_argument);
    EXPECT_THROW(Crv::PntsSameDisBetPnts({{0, 0, 0}, {1, 0, 0}}, -2), std::invalid_argument);
}

}  // namespace
