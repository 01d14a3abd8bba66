#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "support/ExpectVec.h"

namespace eng {
namespace {

using testsupport::ExpectVec;

constexpr float kTol = 1e-4f;

// Two quaternions describe the same rotation when they are equal up to sign.
void ExpectSameRotation(Quaternion a, Quaternion b, float tol = kTol) {
    // For unit quaternions the dot product is 1 when they are equal and -1 when they are negated,
    // so its absolute value accepts both. It also rejects a result that is not of unit length,
    // unless the other side makes up for it.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, tol)
        << a.x << " " << a.y << " " << a.z << " " << a.w << " vs " << b.x << " " << b.y << " " << b.z << " "
        << b.w;
}

TEST(QuaternionEuler, SingleAxisTurnsFollowTheLeftHandedFrame) {
    struct Case {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw right: forward goes to right
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // right goes to back
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch down: forward goes down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll: right goes up
        {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
    };
    // Each vector is a unit axis turned by a quarter, so the result is another axis and a wrong
    // sign or a swapped axis is plain to see.
    for (const auto& c : cases) ExpectVec(Quaternion::Euler(c.euler) * c.in, c.out);
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
    Vector3 e{30, 50, 70};
    // In a product the rightmost factor acts on the vector first, so the z turn stands last. Three
    // different angles make a wrong order give a different rotation.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                          Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    ExpectSameRotation(Quaternion::Euler(e), composed);
    // Applying the three turns one after another to a vector gives the same point.
    Vector3 v{0.3f, -1.2f, 2.0f};
    Vector3 stepwise =
        Quaternion::AngleAxis(e.y, Vector3::up()) *
        (Quaternion::AngleAxis(e.x, Vector3::right()) * (Quaternion::AngleAxis(e.z, Vector3::forward()) * v));
    ExpectVec(Quaternion::Euler(e) * v, stepwise);
}

TEST(QuaternionEuler, DecompositionRoundTripsAndLiesIn0To360) {
    // A grid of angles away from the gimbal poles (x = ±90), including negative and wrapped inputs.
    for (float x = -80; x <= 80; x += 20)
        for (float y = -350; y <= 350; y += 35)
            for (float z = -170; z <= 170; z += 34) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (float c : {e.x, e.y, e.z}) {
                    EXPECT_GE(c, 0.0f);
                    EXPECT_LT(c, 360.0f);
                }
                // The angles need not match the inputs, since y = -350 comes back as 10; only the
                // rotation they describe has to be the same.
                ExpectSameRotation(Quaternion::Euler(e), q);
            }
}

TEST(QuaternionEuler, DecompositionGivesTheExpectedAngles) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}}, {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // 360 and 0 are the same angle; compare on the circle.
        for (int i = 0; i < 3; ++i) {
            // For 359.9999 against an expected 0, d is 359.9999 and 360 - d is 0.0001, so the
            // smaller of the two is the true distance.
            float d = std::fmod(std::fabs(e[i] - c.out[i]), 360.0f);
            EXPECT_LT(std::fmin(d, 360 - d), 1e-3f) << "component " << i;
        }
    }
}

TEST(QuaternionEuler, GimbalPoleStillRoundTripsTheRotation) {
    for (float x : {90.0f, -90.0f})
        for (float y : {0.0f, 40.0f, 200.0f}) {
            // At x = ±90 yaw and roll turn about the same line, so many pairs of them give one
            // rotation. The test therefore compares no angles, and allows a wider tolerance near
            // the pole.
            Quaternion q = Quaternion::Euler(x, y, 25);
            ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q, 1e-3f);
        }
}

TEST(QuaternionLookRotation, ForwardAndUpLandWhereAsked) {
    Vector3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}};
    for (Vector3 d : dirs) {
        Quaternion q = Quaternion::LookRotation(d);
        // The inputs are not all of unit length, so forward is compared with the normalized
        // direction.
        ExpectVec(q * Vector3::forward(), d.normalized());
        Vector3 up = q * Vector3::up();
        EXPECT_GE(up.y, 0.0f);                                   // up stays on the world-up side
        EXPECT_NEAR(Vector3::Dot(up, d.normalized()), 0, kTol);  // and perpendicular to forward
        // A right axis without a vertical part means that the view is not tilted sideways.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0, kTol);  // no roll
    }
    ExpectSameRotation(Quaternion::LookRotation({0, 0, 5}), Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation({1, 0, 0}), Quaternion::Euler(0, 90, 0));
}

TEST(QuaternionLookRotation, ForwardAlongUpStillGivesAValidRotation) {
    // With forward parallel to up, their cross product is zero and gives no right axis, so another
    // one has to be chosen. Which one is left open: only forward and unit length are checked.
    Quaternion q = Quaternion::LookRotation({0, 3, 0});
    ExpectVec(q * Vector3::forward(), {0, 1, 0});
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, kTol);
}

TEST(QuaternionFromTo, TurnsFromOntoToByTheShortestArc) {
    struct Case {
        // Opposite vectors are included because their cross product is zero although they are 180
        // degrees apart, so the turning axis must come from elsewhere.
        Vector3 from, to;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {0, 0, 1}},     {{0, 0, 1}, {0, 0, -1}},
        {{1, 0, 0}, {-1, 0, 0}}, {{1, 2, 3}, {-3, 0.5f, 2}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        ExpectVec(q * c.from.normalized(), c.to.normalized());
        // Many rotations carry one vector onto another; the shortest is the one whose angle equals
        // the angle between the two.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(QuaternionSlerp, BlendsAlongTheArcAndClampsT) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);  // clamped
    // Twice the way along a 90 degree arc is 180 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0));
    // The angle grows linearly with t.
    for (float t = 0; t <= 1.0f; t += 0.125f)
        EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, t)), 90 * t, 1e-2f);
    // Takes the short way even when b is given with the opposite sign.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    // nb is the same rotation as b but has a negative dot product with a where b's is positive;
    // blending without a sign change would go the long way round and miss 45 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(QuaternionRotateTowards, StepsAtMostTheGivenAngle) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30, 1e-2f);
    // The step of 120 is larger than the 90 degrees left, so the turn must end on b and not pass
    // it.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 120), b);
}

TEST(QuaternionAngleAxis, AxisLengthDoesNotMatterAndZeroAxisGivesIdentity) {
    // A unit axis takes a shorter path than others: both must give the same unit rotation.
    const Vector3 axis = Vector3{1, 2, 2} / 3.0f;
    const Quaternion expected = Quaternion::AngleAxis(70, axis);
    EXPECT_NEAR(Quaternion::Dot(expected, expected), 1.0f, 1e-6f);
    ExpectVec(Quaternion::AngleAxis(70, Vector3::up()) * Vector3::forward(),
              {std::sin(70 * math::kDeg2Rad), 0, std::cos(70 * math::kDeg2Rad)});
    for (float scale : {1.0f, 2.5f, 0.001f, 400.0f})
        ExpectSameRotation(Quaternion::AngleAxis(70, axis * scale), expected, 1e-6f);
    // A zero axis cannot be normalized; the result must be the identity, not NaN.
    EXPECT_EQ(Quaternion::AngleAxis(70, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionNormalized, ScalesToUnitLengthAndZeroGivesIdentity) {
    Quaternion q = Quaternion{0, 3, 0, 4}.normalized();
    // The length is sqrt(9 + 16) = 5, which gives 3 / 5 and 4 / 5.
    EXPECT_EQ(q, (Quaternion{0, 0.6f, 0, 0.8f}));
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

// Bit for bit, so that -0 and the last bit count.
void ExpectSameBits(Quaternion a, Quaternion b) {
    using Bits = std::array<uint32_t, 4>;
    EXPECT_EQ(std::bit_cast<Bits>(a), std::bit_cast<Bits>(b))
        << a.x << " " << a.y << " " << a.z << " " << a.w << " vs " << b.x << " " << b.y << " " << b.z << " "
        << b.w;
}

TEST(QuaternionAngleAxis, ARepeatedAngleGivesTheSameBitsAsAFreshOne) {
    // AngleAxis keeps the sine and cosine of the last angle: repeats, returns and signed zeros must
    // come out as if worked out afresh.
    const Vector3 axis = Vector3{1, 2, 2} / 3.0f;
    for (float degrees : {0.5f, 0.5f, -0.0f, 0.0f, 0.5f, 90.0f, 0.5f, -0.0f, -0.0f, 1e-30f, 720.0f}) {
        float half = degrees * math::kDeg2Rad * 0.5f;
        float s = std::sin(half), c = std::cos(half);
        ExpectSameBits(Quaternion::AngleAxis(degrees, axis), {axis.x * s, axis.y * s, axis.z * s, c});
    }
}

}  // namespace
}  // namespace eng
