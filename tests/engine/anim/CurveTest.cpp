// Animation curves (keys with tangents) and gradients.
#include <cmath>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/FieldCodec.h"
#include "support/ValueReader.h"

namespace {

// One row of the Evaluate table: a curve, the time to sample and the value expected there. The
// generator below turns name into the test's suffix, so each name must be unique and hold only
// letters, digits or underscores.
struct CurveCase {
    const char* name;
    eng::AnimationCurve curve;
    float t, expect;
};

class CurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluate, Value) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().t), GetParam().expect, 1e-5f);
}

// The value at u of an ease that falls from 1 to 0 with flat ends. At u = 0.25 it gives 1 -
// (0.1875 - 0.03125) = 0.84375.
float Smooth(float u) {
    return 1 - (3 * u * u - 2 * u * u * u);
}
const float kInf = INFINITY;

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluate,
    ::testing::Values(
        CurveCase{"LinearMid", eng::AnimationCurve::Linear(0, 0, 2, 10), 1, 5},
        CurveCase{"LinearBefore", eng::AnimationCurve::Linear(0, 0, 2, 10), -1, 0},
        CurveCase{"LinearAfter", eng::AnimationCurve::Linear(0, 0, 2, 10), 3, 10},
        CurveCase{"EaseQuarter", eng::AnimationCurve::EaseInOut(0, 1, 1, 0), 0.25f, Smooth(0.25f)},
        CurveCase{"EaseHalf", eng::AnimationCurve::EaseInOut(0, 1, 1, 0), 0.5f, 0.5f},
        CurveCase{"EaseThreeQuarters", eng::AnimationCurve::EaseInOut(0, 1, 1, 0), 0.75f, Smooth(0.75f)},
        CurveCase{"Empty", eng::AnimationCurve(), 0.5f, 0},
        CurveCase{"Step", eng::AnimationCurve({{0, 2, 0, kInf}, {1, 5, 0, 0}}), 0.99f, 2},
        CurveCase{"Tangents", eng::AnimationCurve({{0, 0, 0, 2}, {1, 0, 2, 0}}), 0.5f, 0},
        CurveCase{"TangentsQuarter", eng::AnimationCurve({{0, 0, 0, 1}, {1, 0, 1, 0}}), 0.25f, 0.09375f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurveTest, OutTangentShapesTheSegment) {
    // Rising start slope 4, flat end: the value at the middle is h10 * 4 + h01 * 1 = 0.5 + 0.5.
    eng::AnimationCurve c({{0, 0, 0, 4}, {1, 1, 0, 0}});
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);
    // AddKey returns the index where the key lands in time order, here between the two existing
    // keys. The curve must then pass through the new key's value.
    EXPECT_EQ(c.AddKey({0.5f, 3, 0, 0}), 1);
    EXPECT_NEAR(c.Evaluate(0.5f), 3, 1e-5f);
}

TEST(AnimationCurveTest, ReadFromSceneJson) {
    testsupport::ValueReader reader;
    eng::AnimationCurve linear, smooth;
    eng::FieldCodec<eng::AnimationCurve>::Read(linear, nlohmann::json::parse("[[0, 0], [1, 1], [3, 0]]"),
                                               reader);
    EXPECT_NEAR(linear.Evaluate(0.3f), 0.3f, 1e-5f);  // keys without tangents join with straight lines
    // Time 2 is halfway along the segment from 1 to 3, so the fall from 1 to 0 has reached 0.5.
    EXPECT_NEAR(linear.Evaluate(2), 0.5f, 1e-5f);
    // Four numbers in a row are time, value, in tangent and out tangent. Zero tangents given
    // explicitly make an ease, unlike the two-number rows above.
    eng::FieldCodec<eng::AnimationCurve>::Read(smooth, nlohmann::json::parse("[[0, 1, 0, 0], [1, 0, 0, 0]]"),
                                               reader);
    EXPECT_NEAR(smooth.Evaluate(0.25f), Smooth(0.25f), 1e-5f);
    auto again = eng::codec::ToJson(smooth);
    EXPECT_EQ(again.size(), 2u);
    eng::AnimationCurve bad;
    // A row with a time but no value is refused with an exception.
    EXPECT_THROW(eng::FieldCodec<eng::AnimationCurve>::Read(bad, nlohmann::json::parse("[[0]]"), reader),
                 eng::FieldError);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
    eng::Gradient g({{0, eng::Color(1, 0, 0, 1)}, {1, eng::Color(0, 0, 1, 0)}});
    eng::Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_EQ(g.Evaluate(2), eng::Color(0, 0, 1, 0));
    // A gradient without keys is plain white, so tinting by it changes nothing.
    EXPECT_EQ(eng::Gradient().Evaluate(0.3f), eng::Color::white());
    testsupport::ValueReader reader;
    eng::Gradient read;
    // A colour can be a hex string or an array, and both forms may be mixed in one gradient. Green
    // goes from 0 to 1, hence 0.5 in the middle.
    eng::FieldCodec<eng::Gradient>::Read(read, nlohmann::json::parse(R"([[0, "#FF0000"], [1, [0, 1, 0]]])"),
                                         reader);
    EXPECT_NEAR(read.Evaluate(0.5f).g, 0.5f, 1e-5f);
}

}  // namespace
