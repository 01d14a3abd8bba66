/*
 * Checks the static vector and quaternion helpers on small inputs whose results can be worked out
 * by hand. Exact comparison is used where the arithmetic comes out exact, and a tolerance where
 * roots or trigonometry round. Most helpers return their result, but LisMinMax and OrthoNor write
 * into the variables passed to them. Several blends come in pairs, a plain one that clamps its
 * factor to the end and an Un form that runs on past it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/toolkit/M.h"
#include "game/toolkit/Q.h"
#include "game/toolkit/V2.h"
#include "game/toolkit/V2I.h"
#include "game/toolkit/V3.h"
#include "game/toolkit/V3I.h"
#include "game/toolkit/V4.h"
#include "support/ExpectVec.h"

namespace {

using testsupport::ExpectVec;

using eng::Vector3;

TEST(V, ConstantsAndSignPatterns) {
    // Each letter of a name gives one component in order: n is -1, z is 0 and p is 1.
    EXPECT_EQ(V3::npz, Vector3(-1, 1, 0));
    EXPECT_EQ(V4::zzzp, eng::Vector4(0, 0, 0, 1));
    EXPECT_EQ(V4::nnnn, eng::Vector4(-1, -1, -1, -1));
    EXPECT_EQ(V2::pn, eng::Vector2(1, -1));
    EXPECT_EQ(V2I::zp, eng::Vector2Int(0, 1));
    EXPECT_EQ(V3I::pzn, eng::Vector3Int(1, 0, -1));
    EXPECT_EQ(V3::f, Vector3(0, 0, 1));
    EXPECT_EQ(V3::b, Vector3(0, 0, -1));
    EXPECT_EQ(V3::l, Vector3(-1, 0, 0));
    EXPECT_TRUE(std::isinf(V3::negInf.y) && V3::negInf.y < 0);
    EXPECT_EQ(Q::O, eng::Quaternion(0, 0, 0, 1));
}

TEST(V, ComponentReplacementKeepsTheOthers) {
    // The name lists the components to replace, and the new values follow in that order: 5 goes to
    // x, 6 to z, and y stays 2.
    EXPECT_EQ(V3::Xz({1, 2, 3}, 5, 6), Vector3(5, 2, 6));
    EXPECT_EQ(V3::Y({1, 2, 3}, 9), Vector3(1, 9, 3));
    EXPECT_EQ(V4::Yzw({1, 2, 3, 4}, 7, 8, 9), eng::Vector4(1, 7, 8, 9));
    EXPECT_EQ(V4::Xw({1, 2, 3, 4}, 7, 8), eng::Vector4(7, 2, 3, 8));
    EXPECT_EQ(V2::X({1, 2}, 5), eng::Vector2(5, 2));
    EXPECT_EQ(V3I::Yz({1, 2, 3}, 5, 6), eng::Vector3Int(1, 5, 6));
}

TEST(V, ComponentWiseArithmetic) {
    EXPECT_EQ(V2I::Div({7, -7}, {2, 2}), eng::Vector2Int(3, -3));  // truncates towards zero
    EXPECT_EQ(V3I::Mul({1, -2, 3}, {4, 5, 6}), eng::Vector3Int(4, -10, 18));
    EXPECT_EQ(V4::Div({1, 2, 3, 4}, {2, 2, 2, 2}), eng::Vector4(0.5f, 1, 1.5f, 2));
    // The product of an empty list is zero, not one, so it cannot serve as a neutral scale.
    EXPECT_EQ(V3::Mul(std::vector<Vector3>{}), Vector3(0, 0, 0));
    EXPECT_EQ(V3::Mul(std::vector<Vector3>{{2, 3, 4}}), Vector3(2, 3, 4));
    EXPECT_EQ(V3::Mul(std::vector<Vector3>{{1, 2, 3}, {2, 2, 2}, {0.5f, 1, 1}}), Vector3(1, 4, 6));
}

TEST(V3Ops, BoundsAndClamping) {
    // The two corners may come in any order on each axis. In the next check y = 3 lies outside 0
    // to 2, and one such axis is enough to fail.
    EXPECT_TRUE(V3::IsBet({1, 1, 1}, {2, 0, 0}, {0, 2, 2}));
    EXPECT_FALSE(V3::IsBet({1, 3, 1}, {2, 0, 0}, {0, 2, 2}));
    EXPECT_EQ(V3::Clamp({5, -5, 0.5f}, {0, 0, 0}, {1, 1, 1}), Vector3(1, 0, 0.5f));
    // The start values are the wrong way round, low above high, so one left over after the second
    // call would show.
    Vector3 mn{9, 9, 9}, mx{-9, -9, -9};
    V3::LisMinMax({}, mn, mx);
    EXPECT_EQ(mn, Vector3(9, 9, 9));  // an empty list keeps the prior values
    EXPECT_EQ(mx, Vector3(-9, -9, -9));
    V3::LisMinMax({{1, 5, -2}, {3, -1, 0}}, mn, mx);
    EXPECT_EQ(mn, Vector3(1, -1, -2));
    EXPECT_EQ(mx, Vector3(3, 5, 0));
}

TEST(V3Ops, LengthsAnglesAndProducts) {
    // A vector this short has no reliable direction and becomes zero instead of being blown up to
    // length 1.
    EXPECT_EQ(V3::Nor({0, 0, 0.000001f}), Vector3(0, 0, 0));
    ExpectVec(V3::Nor({0, 3, 4}), {0, 0.6f, 0.8f});
    EXPECT_FLOAT_EQ(V3::Ang({1, 0, 0}, {0, 0, 1}), 90);
    // A zero vector has no direction; the angle is then 0 and not the result of a division by
    // zero.
    EXPECT_EQ(V3::Ang({0, 0, 0}, {0, 0, 1}), 0);
    EXPECT_FLOAT_EQ(V3::SignAng({0, 0, 1}, {1, 0, 0}, V3::u), 90);  // forward to right turns about +y
    EXPECT_FLOAT_EQ(V3::SignAng({1, 0, 0}, {0, 0, 1}, V3::u), -90);
    EXPECT_EQ(V3::ClampMag({0, 0, 10}, 2), Vector3(0, 0, 2));
    EXPECT_EQ(V3::ClampMag({0, 0, 1}, 2), Vector3(0, 0, 1));
    EXPECT_EQ(V3::Cross(V3::r, V3::u), V3::f);
    EXPECT_EQ(V3::Reflect({1, -1, 0}, V3::u), Vector3(1, 1, 0));
    // The length of the second vector does not matter, only its direction. The two parts, (0, 3,
    // 0) and (2, 0, 0), add up to the input again.
    ExpectVec(V3::Project({2, 3, 0}, {0, 5, 0}), {0, 3, 0});
    ExpectVec(V3::ProjectOnPlane({2, 3, 0}, {0, 5, 0}), {2, 0, 0});
}

TEST(V3Ops, OrthoNormalisationGivesAnOrthonormalBasis) {
    // The order of the arguments is their priority: n keeps its direction, t loses its part along
    // n, and b loses its parts along both.
    Vector3 n{0, 2, 0}, t{1, 1, 0}, b{0.3f, 0.2f, 5};
    V3::OrthoNor(n, t, b);
    ExpectVec(n, {0, 1, 0});
    ExpectVec(t, {1, 0, 0});
    ExpectVec(b, {0, 0, 1});
    Vector3 n2{1, 0, 0}, t2{3, 0, 0};  // parallel input still yields a perpendicular tangent
    V3::OrthoNor(n2, t2);
    EXPECT_NEAR(V3::Dot(n2, t2), 0, 1e-5f);
    EXPECT_NEAR(t2.magnitude(), 1, 1e-5f);
}

TEST(V3Ops, SlerpBlendsDirectionAndLength) {
    // Direction and length blend separately: halfway through the 90° turn is 45°, and halfway from
    // length 1 to 3 is 2.
    ExpectVec(V3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f), Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2);
    ExpectVec(V3::Slerp({1, 0, 0}, {0, 0, 3}, 2), {0, 0, 3});  // clamped
    // Factor 2 doubles the quarter turn to a half turn, which ends at -x.
    ExpectVec(V3::UnSlerp({1, 0, 0}, {0, 0, 1}, 2), {-1, 0, 0});
    // Opposite vectors do not fix a plane to turn in, so only the length and the right angle to x
    // can be checked.
    Vector3 half = V3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);  // opposite directions: some perpendicular
    EXPECT_NEAR(half.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(half.x, 0, 1e-5f);
}

TEST(V3Ops, RotTurnsByAtMostTheStep) {
    // The step limits are separate, the angle in radians and then the length: 45° of the 90° are
    // turned, and the length grows from 1 to 1.5.
    Vector3 r = V3::Rot({1, 0, 0}, {0, 0, 2}, M::PI / 4, 0.5f);
    EXPECT_NEAR(V3::Ang({1, 0, 0}, r), 45, 1e-3f);
    EXPECT_NEAR(r.magnitude(), 1.5f, 1e-5f);
    // Steps larger than what remains land exactly on the target without overshooting.
    ExpectVec(V3::Rot({1, 0, 0}, {0, 0, 2}, 10, 10), {0, 0, 2});
}

TEST(V3Ops, MoveLerpAndBezier) {
    EXPECT_EQ(V3::Move({0, 0, 0}, {0, 0, 10}, 3), Vector3(0, 0, 3));
    EXPECT_EQ(V3::Move({0, 0, 0}, {0, 0, 1}, 3), Vector3(0, 0, 1));
    EXPECT_EQ(V3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(2, 4, 6));
    EXPECT_EQ(V3::UnLerp({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));
    std::vector<Vector3> pts{{0, 0, 0}, {1, 2, 0}, {2, 0, 4}};
    // At 0.5 the three points weigh 0.25, 0.5 and 0.25, so y is 0.5 · 2 = 1 and z is 0.25 · 4 = 1.
    // A factor of 2 is held at the last point.
    ExpectVec(V3::DegLerp(0.5f, pts), {1, 1, 1});
    ExpectVec(V3::DegLerp(2, pts), {2, 0, 4});
}

TEST(QOps, AngleAndBasics) {
    EXPECT_EQ(Q::Ang(Q::O, Q::O), 0);
    EXPECT_NEAR(Q::Ang(Q::O, Q::Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_NEAR(Q::Ang(Q::Euler(0, 90, 0), Q::Euler(0, -90, 0)), 180, 1e-3f);
    ExpectVec(Q::AngAxis(90, V3::u) * V3::f, V3::r);
    ExpectVec(Q::Inv(Q::Euler(10, 20, 30)) * (Q::Euler(10, 20, 30) * Vector3{1, 2, 3}), {1, 2, 3});
    ExpectVec(Q::LookRot({1, 0, 0}) * V3::f, V3::r);
    ExpectVec(Q::FromToRot(V3::u, V3::f) * V3::u, V3::f);
    // The step here is in degrees, unlike the radians of V3::Rot.
    EXPECT_NEAR(Q::Ang(Q::O, Q::Rot(Q::O, Q::Euler(0, 90, 0), 30)), 30, 1e-2f);
    EXPECT_NEAR(Q::Ang(Q::O, Q::UnLerp(Q::O, Q::Euler(0, 90, 0), 0.5f)), 45, 1e-2f);
    // Factor 2 carries the 45° turn on to 90°.
    EXPECT_NEAR(Q::Ang(Q::O, Q::UnSlerp(Q::O, Q::Euler(0, 45, 0), 2)), 90, 1e-2f);
    eng::Quaternion n = Q::Nor({0, 2, 0, 0});
    EXPECT_FLOAT_EQ(n.y, 1);
}

}  // namespace
