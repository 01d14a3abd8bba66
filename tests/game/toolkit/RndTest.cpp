/*
 * Checks random draws by their properties instead of by fixed values: each draw must keep to its
 * range or unit length, and small integer ranges must show exactly the expected set of values over
 * many rounds. The edge cases, such as empty lists, reversed bounds and excluded indices, are
 * checked by single calls with one certain answer. All draws come from one shared generator, so
 * seeding it decides the whole sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Registry.h"
#include "game/toolkit/Rnd.h"

namespace {

class RndTest : public ::testing::Test {
protected:
    // Runs before each test, so the draws of one test do not depend on which tests ran earlier.
    void SetUp() override { eng::Random::InitState(1234); }
};

TEST_F(RndTest, RangesStayInsideTheirBounds) {
    std::set<int> rngIn, rngEx, val1i;
    for (int i = 0; i < 3000; ++i) {
        // Here a runs from -5 to 1 and b from a - 2 to a + 2, so the float range is tried with its
        // bounds in order, equal and reversed.
        float a = -5.0f + float(i % 7), b = a + float(i % 5) - 2.0f;
        float f = Rnd::Rng(a, b);
        ASSERT_GE(f, std::min(a, b));
        ASSERT_LE(f, std::max(a, b));
        ASSERT_GE(Rnd::Val(), 0.0f);
        float v1 = Rnd::Val1();
        ASSERT_TRUE(v1 >= -1 && v1 <= 1);
        // With integers, RngIn can return its upper bound and Rng cannot: the sets below are {1,
        // 2, 3} and {1, 2}.
        rngIn.insert(Rnd::RngIn(1, 3));
        rngEx.insert(Rnd::Rng(1, 3));
        val1i.insert(Rnd::Val1I());
        ASSERT_NE(Rnd::Sign(), 0);
        int vi = Rnd::ValI();
        ASSERT_TRUE(vi == 0 || vi == 1);
        float ang = Rnd::Ang();
        ASSERT_TRUE(ang >= 0 && ang <= 360);
    }
    EXPECT_EQ(rngIn, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(rngEx, (std::set<int>{1, 2}));
    EXPECT_EQ(val1i, (std::set<int>{-1, 0, 1}));
    // An empty or reversed integer range has nothing to draw from and gives back its first
    // argument.
    EXPECT_EQ(Rnd::Rng(5, 5), 5);
    EXPECT_EQ(Rnd::Rng(5, 2), 5);
}

TEST_F(RndTest, IndicesAvoidTheExcludedOne) {
    // When nothing is left to choose, the index is still 0, even for a count of 0 or less, so a
    // caller with an empty list must check before using it.
    EXPECT_EQ(Rnd::Idx(1, 0), 0);
    EXPECT_EQ(Rnd::Idx(0, 0), 0);
    EXPECT_EQ(Rnd::Idx(0), 0);
    EXPECT_EQ(Rnd::Idx(-3), 0);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(Rnd::Idx(2, 0), 1);
        // A negative exclusion counts from the end: -1 of 3 excludes index 2.
        int r = Rnd::Idx(3, -1);
        EXPECT_NE(r, 2);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(RndTest, PointsAndDirections) {
    for (int i = 0; i < 500; ++i) {
        // Each axis is drawn between its own two bounds in either order: y is given as 5 and 2,
        // and equal bounds leave z exactly 0.
        eng::Vector3 p = Rnd::Pos({1, 5, 0}, {3, 2, 0});
        ASSERT_TRUE(p.x >= 1 && p.x <= 3 && p.y >= 2 && p.y <= 5 && p.z == 0);
        ASSERT_NEAR(Rnd::OnUnitSphere().magnitude(), 1, 1e-5f);
        ASSERT_LE(Rnd::InUnitSphere().magnitude(), 1 + 1e-5f);
        ASSERT_LE(Rnd::InUnitCircle().magnitude(), 1 + 1e-5f);
        ASSERT_NEAR(Rnd::OnUnitCircle().magnitude(), 1, 1e-5f);
        eng::Quaternion q = Rnd::RotUniform(), r = Rnd::Rot();
        ASSERT_NEAR(eng::Quaternion::Dot(q, q), 1, 1e-4f);
        ASSERT_NEAR(eng::Quaternion::Dot(r, r), 1, 1e-4f);
    }
}

TEST_F(RndTest, ColoursStayInTheirRanges) {
    for (int i = 0; i < 300; ++i) {
        eng::Color c = Rnd::Col();
        ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.a == 1);
        eng::Color h = Rnd::ColHSV(0, 1, 1, 1, 1, 1, 0.25f, 0.5f);  // fully saturated, full value
        // At full saturation and value, any hue has its largest channel at 1 and its smallest at
        // 0.
        ASSERT_NEAR(std::max({h.r, h.g, h.b}), 1, 1e-5f);
        ASSERT_NEAR(std::min({h.r, h.g, h.b}), 0, 1e-5f);
        ASSERT_TRUE(h.a >= 0.25f && h.a <= 0.5f);
        eng::Color grey = Rnd::ColHSV(0, 1, 0, 0);  // no saturation: a grey
        ASSERT_TRUE(grey.r == grey.g && grey.g == grey.b);
    }
}

TEST_F(RndTest, SameSeedSameDraws) {
    eng::Random::InitState(99);
    // Braced initialisers are evaluated from left to right, so both vectors draw in the same order
    // and can be compared.
    std::vector<float> a{Rnd::Val(), Rnd::Rng(2.0f, 3.0f), float(Rnd::Idx(10))};
    eng::Random::InitState(99);
    std::vector<float> b{Rnd::Val(), Rnd::Rng(2.0f, 3.0f), float(Rnd::Idx(10))};
    EXPECT_EQ(a, b);
}

TEST_F(RndTest, ListPicks) {
    std::vector<int> five{10, 20, 30, 40, 50}, two{1, 2};
    for (int i = 0; i < 100; ++i) {
        // Three picks from five are all distinct. Three from two cannot be, so there repeats are
        // allowed and the set comes out smaller than 3.
        auto three = Rnd::List(five, 3);
        ASSERT_EQ(three.size(), 3u);
        ASSERT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
        auto rep = Rnd::List(two, 3);
        ASSERT_EQ(rep.size(), 3u);
        ASSERT_LT(std::set<int>(rep.begin(), rep.end()).size(), 3u);
        int one = Rnd::List(five);
        ASSERT_NE(std::find(five.begin(), five.end(), one), five.end());
    }
    EXPECT_TRUE(Rnd::List(five, 0).empty());
    // A count of zero or less gives an empty result even for an empty list; only asking for an
    // element from it throws.
    EXPECT_TRUE(Rnd::List(std::vector<int>{}, -1).empty());
    EXPECT_THROW(Rnd::List(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(Rnd::List(std::vector<int>{}, 2), std::out_of_range);
    // Asking for more distinct values than exist would never finish; it is refused instead.
    EXPECT_THROW(Rnd::List(std::vector<int>{7, 7, 8}, 3), std::invalid_argument);
}

// The values have gaps, so a draw has to come from the registered list and not from a range
// counted from 0.
enum class Weather { Sun = 3, Rain = 7, Snow = 11 };

TEST_F(RndTest, EnumDrawsRegisteredValues) {
    eng::Registry::Get().Enum<Weather>(
        {{Weather::Sun, "Sun"}, {Weather::Rain, "Rain"}, {Weather::Snow, "Snow"}});
    std::set<Weather> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Rnd::Enum<Weather>());
    EXPECT_EQ(seen.size(), 3u);
    enum class Unregistered { A };
    EXPECT_THROW(Rnd::Enum<Unregistered>(), std::logic_error);
}

}  // namespace
