#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/toolkit/Hpm.h"
#include "support/ExpectVec.h"

namespace {

using testsupport::ExpectVec;

using eng::Vector3;

// Throws are compared to the millimetre.
constexpr float kThrowTol = 1e-3f;

// Every case runs under a gravity of −10 so the numbers stay round.
class HpmTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Physics::gravity({0, -10, 0}); }
    eng::PhysicsWorld physics;
};

TEST_F(HpmTest, PositionsAlongAThrow) {
    ExpectVec(Hpm::Pnt({1, 0, 0}, {2, 10, 0}, 1), {3, 5, 0}, kThrowTol);
    auto pts = Hpm::Pnts({0, 0, 0}, {1, 10, 0}, 2, 4);
    ASSERT_EQ(pts.size(), 5u);
    ExpectVec(pts.front(), {0, 0, 0}, kThrowTol);
    ExpectVec(pts.back(), Hpm::Pnt({0, 0, 0}, {1, 10, 0}, 2), kThrowTol);
    ExpectVec(pts[2], Hpm::Pnt({0, 0, 0}, {1, 10, 0}, 1), kThrowTol);
}

TEST_F(HpmTest, ApexHeightAndElevationOfAVelocity) {
    EXPECT_FLOAT_EQ(Hpm::V0H({0, 10, 0}), 5);
    EXPECT_NEAR(Hpm::V0Ang({1, 1, 0}), 45, 1e-3f);
    EXPECT_NEAR(Hpm::V0Ang({1, -1, 0}), -45, 1e-3f);
    EXPECT_NEAR(Hpm::V0Ang({0, 0, 3}), 0, 1e-3f);
}

TEST_F(HpmTest, LaunchForAnApexHeight) {
    float time = 0, ang = 0;
    ExpectVec(Hpm::H({0, 0, 0}, {10, 0, 0}, 5, time, ang), {5, 10, 0}, kThrowTol);
    EXPECT_NEAR(time, 2, 1e-4f);
    EXPECT_NEAR(ang, 63.43f, 0.01f);
    // The launch really peaks at h and passes through b after the flight time, also for a lower target.
    Vector3 a{1, 2, 3}, b{-4, 0, 9};
    Vector3 v = Hpm::H(a, b, 3, time, ang);
    EXPECT_NEAR(Hpm::V0H(v), 3, 1e-3f);
    ExpectVec(Hpm::Pnt(a, v, time), b, kThrowTol);
    ExpectVec(Hpm::H(a, b, 3), v, kThrowTol);
}

TEST_F(HpmTest, LaunchForAnAngle) {
    float time = 0, h = 0;
    ExpectVec(Hpm::Ang({0, 0, 0}, {10, 0, 0}, 45, time, h), {std::sqrt(50.0f), std::sqrt(50.0f), 0},
              kThrowTol);
    EXPECT_NEAR(h, 2.5f, 1e-4f);
    EXPECT_NEAR(time, std::sqrt(2.0f), 1e-4f);
    ExpectVec(Hpm::Ang({0, 2, 0}, {10, 2, 0}, 45), {std::sqrt(50.0f), std::sqrt(50.0f), 0}, kThrowTol);
    // Any horizontal direction: the throw lands on the target and leaves at the asked elevation.
    Vector3 a{0, 1, 0}, b{-3, -2, 4};
    Vector3 v = Hpm::Ang(a, b, 30, time, h);
    EXPECT_NEAR(Hpm::V0Ang(v), 30, 1e-3f);
    ExpectVec(Hpm::Pnt(a, v, time), b, kThrowTol);
}

TEST_F(HpmTest, FollowsTheEnginesGravityOnEveryCall) {
    eng::Physics::gravity({0, -20, 0});
    EXPECT_FLOAT_EQ(Hpm::V0H({0, 10, 0}), 2.5f);
}

}  // namespace
