#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Debug.h"
#include "game/toolkit/Dbg.h"

namespace {

using eng::Color;
using eng::Vector3;

class DbgTest : public ::testing::Test {
protected:
    void SetUp() override {
        wasEnabled_ = eng::Debug::enabled;
        eng::Debug::enabled = true;
        eng::Debug::Clear();
    }
    void TearDown() override {
        eng::Debug::Clear();
        eng::Debug::enabled = wasEnabled_;
    }
    bool wasEnabled_ = false;
    static size_t Count() { return eng::Debug::lines().size(); }
};

TEST_F(DbgTest, AllZeroColourDrawsBlackOthersUnchanged) {
    Dbg::Line({0, 0, 0}, {1, 0, 0});
    // Alpha is 0 but red is not, so this is no all-zero colour and it passes through unchanged.
    Dbg::Line({0, 0, 0}, {1, 0, 0}, Color{1, 0, 0, 0});
    Dbg::Ray({1, 1, 1}, {0, 2, 0});
    ASSERT_EQ(Count(), 3u);
    EXPECT_EQ(eng::Debug::lines()[0].color, Color(0, 0, 0, 1));
    EXPECT_EQ(eng::Debug::lines()[1].color, Color(1, 0, 0, 0));
    EXPECT_EQ(eng::Debug::lines()[2].b, Vector3(1, 3, 1));  // a ray ends at a + dir
}

TEST_F(DbgTest, CurveDrawsLinesAndOneMarkerPerPoint) {
    Dbg::Curve({});
    EXPECT_EQ(Count(), 0u);
    Dbg::Curve({{0, 0, 0}});
    EXPECT_EQ(Count(), 0u);
    // A single point has no line to draw, but its marker still costs the 30 segments of a sphere.
    Dbg::Curve({{0, 0, 0}}, {}, 0, true);
    EXPECT_EQ(Count(), 30u);
    eng::Debug::Clear();
    Dbg::Curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, Color{0, 1, 0, 1}, 0, true, 0.1f, Color{0, 0, 1, 1});
    // Three points give two lines and three markers: 2 + 90 = 92. The first marker fills indices 0
    // to 29, so the first line is at 30.
    ASSERT_EQ(Count(), 2u + 3u * 30u);
    EXPECT_EQ(eng::Debug::lines()[30].color, Color(0, 1, 0, 1));  // after the first marker: the first line
    EXPECT_EQ(eng::Debug::lines()[0].color, Color(0, 0, 1, 1));   // markers use col2
}

TEST_F(DbgTest, SphereIsThreeDecagonsOfTheRadius) {
    Dbg::Sphere({1, 2, 3}, 2);
    ASSERT_EQ(Count(), 30u);
    for (const auto& l : eng::Debug::lines()) {
        EXPECT_NEAR((l.a - Vector3{1, 2, 3}).magnitude(), 2, 1e-4f);
        // The side of a regular decagon is 2·r·sin(18°), about 1.236 for radius 2.
        EXPECT_NEAR((l.a - l.b).magnitude(), 2 * 2 * std::sin(18 * 3.14159265f / 180), 1e-4f);
    }
    eng::Debug::Clear();
    Dbg::Sphere({0, 0, 0}, 0);
    EXPECT_EQ(Count(), 30u);  // zero radius still issues its segments
}

TEST_F(DbgTest, CylinderAndCubeSpanTheirSize) {
    Dbg::Cylinder({0, 0, 0}, 1, 4);
    ASSERT_EQ(Count(), 30u);
    // A height of 4 is centred on the position, so the segments start at y = 2 or y = -2.
    for (const auto& l : eng::Debug::lines()) EXPECT_NEAR(std::fabs(l.a.y), 2, 1e-5f);
    eng::Debug::Clear();
    Dbg::Cube({0, 0, 0}, {2, 4, 6});
    ASSERT_EQ(Count(), 12u);
    // The box starts inside out, so the first end point replaces both corners.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& l : eng::Debug::lines())
        for (Vector3 p : {l.a, l.b}) lo = Vector3::Min(lo, p), hi = Vector3::Max(hi, p);
    EXPECT_EQ(lo, Vector3(-1, -2, -3));
    EXPECT_EQ(hi, Vector3(1, 2, 3));
    EXPECT_EQ(eng::Debug::lines()[0].a, Vector3(-1, 2, -3));  // top loop first
    EXPECT_EQ(eng::Debug::lines()[4].b.y, -2);                // then the verticals
}

}  // namespace
