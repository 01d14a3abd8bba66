#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/social/FadeAndMoveUp.h"
#include "game/social/TextAnimate.h"
#include "game/social/TextParentMoveMent.h"
#include "tests/game/gameplay/GameWorld.h"

using game::TextAnimate;
using game::TextParentMoveMent;

// The argument is already in thousands: 1000 of them make "1m" and 1100 make "1.1m". The decimal
// is dropped when it would be 0.
TEST(AmountText, ThousandsOrMillionsInTheShortestForm) {
    EXPECT_EQ(TextAnimate::AmountText(100), "100k");
    EXPECT_EQ(TextAnimate::AmountText(999), "999k");
    EXPECT_EQ(TextAnimate::AmountText(1000), "1m");
    EXPECT_EQ(TextAnimate::AmountText(1100), "1.1m");
}

TEST(Curve, InterpolatesKeysAndClampsOutside) {
    std::vector<eng::Vector2> c = {{0, 0}, {0.5f, 1}, {1, 0.5f}};
    EXPECT_FLOAT_EQ(game::FadeAndMoveUp::Evaluate(c, -1), 0);
    // 0.25 is halfway from key 0 to key 0.5, so the value is halfway from 0 to 1. In the same way
    // 0.75 lies halfway from 1 down to 0.5 and gives 0.75.
    EXPECT_FLOAT_EQ(game::FadeAndMoveUp::Evaluate(c, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(game::FadeAndMoveUp::Evaluate(c, 0.75f), 0.75f);
    EXPECT_FLOAT_EQ(game::FadeAndMoveUp::Evaluate(c, 3), 0.5f);
}

namespace {

// A text group with its five children (gain container 3, loss container 4) and label templates.
class TextGroup : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& g = eng::SceneObject::Create("TextParent");
        group = &g.AddComponent<TextParentMoveMent>();
        followers = &eng::SceneObject::Create("Followers", &g.transform());
        followers->transform().localScale({0, 0, 0});
        group->TextFollowers = followers;
        // Order matters here: Followers is child 0, so these become children 1 to 4, and the
        // containers are found by index, gains at 3 and losses at 4.
        for (const char* n : {"Icon", "Hacked", "Gain", "Loss"}) eng::SceneObject::Create(n, &g.transform());
        eng::SceneObject& label = world.CreateDormant("Label");
        label.AddComponent<eng::TextMesh>().text = "+100k";
        // Both kinds share one template reading "+100k", so a loss can show its own amount only if
        // the text is rewritten after the label is made.
        group->gainLabel = &label;
        group->lossLabel = &label;
    }
    eng::Transform& Gains() { return *group->transform().GetChild(3); }
    std::string TextOf(eng::Transform* t) { return t->gameObject().GetComponent<eng::TextMesh>()->text; }
    TextParentMoveMent* group = nullptr;
    eng::SceneObject* followers = nullptr;
};

}  // namespace

TEST_F(TextGroup, ThePulseGoesUpToOneDownTo07AndRestsAtOne) {
    group->ChangeScale = true;
    std::vector<float> shown;
    for (int i = 0; i < 20 && group->ChangeScale; ++i) {
        group->AnimateTextFollowers();
        shown.push_back(followers->transform().localScale().x);
    }
    std::vector<float> expected = {0.7f, 0.8f, 0.9f, 1, 0.9f, 0.8f, 0.7f, 0.7f, 0.8f, 0.9f, 1};
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-5f) << i;
    EXPECT_FALSE(group->ChangeScale);
}

TEST_F(TextGroup, ASecondGainWhileTheFirstHasNotMovedIsMergedIntoIt) {
    for (const char* kind : {"+", "*"}) {
        for (eng::Transform* c : Gains().children()) eng::Destroy(c->gameObject());
        Frames(1);
        group->AddingNums = 0;
        eng::SceneObject* first = group->AddLabel("+");
        ASSERT_NE(first, nullptr);
        group->AddLabel(kind);
        world.Frame(0.001f);  // too short for a physics step: the first label still stands at -4
        Frames(3);
        ASSERT_EQ(Gains().childCount(), 1) << kind;
        EXPECT_EQ(&Gains().GetChild(0)->gameObject(), first);
        EXPECT_EQ(TextOf(Gains().GetChild(0)), std::string(kind) == "*" ? "+600k" : "+400k") << kind;
    }
}

TEST_F(TextGroup, AGainArrivingAfterTheFirstRoseReplacesItAndAddsOnItsFirstStep) {
    group->AddLabel("+");
    Frames(3);
    eng::SceneObject* second = group->AddLabel("+");
    Frames(3);
    ASSERT_EQ(Gains().childCount(), 1);
    EXPECT_EQ(&Gains().GetChild(0)->gameObject(), second);
    EXPECT_EQ(TextOf(Gains().GetChild(0)), "+400k");
}

TEST_F(TextGroup, UnknownKindsAddNoLabelAndLossesGoToTheLossContainer) {
    EXPECT_EQ(group->AddLabel("?"), nullptr);
    eng::SceneObject* loss = group->AddLabel("H");
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->transform().parent(), group->transform().GetChild(4));
    Frames(1);
    EXPECT_EQ(group->Hacker, "H");
    EXPECT_EQ(loss->transform().localPosition().x, -2);
}

TEST_F(TextGroup, ALabelRisesAndRemovesItselfAtMinusTwo) {
    // The reference turns false once the label is destroyed, so it can be tested after the label
    // has removed itself.
    eng::Ref<eng::SceneObject> label = group->AddLabel("+");
    Frames(1);
    EXPECT_EQ(label->transform().localPosition().y, -4);
    Seconds(1.2f);
    // Each step leaves 99 % of the height: -4 * 0.99^68 is about -2.02 and one step more about
    // -1.999, which passes -2.
    EXPECT_TRUE(label) << "69 steps of 1 % each";
    Seconds(0.3f);
    EXPECT_FALSE(label);
}

TEST_F(TextGroup, ALabelArrivingAloneShowsItsOwnAmount) {
    struct Case {
        const char* kind;
        const char* text;
    } cases[] = {{"+", "+200k"}, {"*", "+400k"}, {"-", "-600k"}, {"/", "-1m"}, {"H", "-5k"}};
    for (const Case& c : cases) {
        eng::SceneObject* label = group->AddLabel(c.kind);
        ASSERT_NE(label, nullptr);
        Frames(1);
        EXPECT_EQ(TextOf(&label->transform()), c.text) << c.kind;
        eng::Destroy(*label);
        Frames(1);
    }
}

TEST_F(TextGroup, TwoLossesMergedAtOnceShowTheirSum) {
    group->AddLabel("-");
    group->AddLabel("-");
    Frames(3);
    eng::Transform& losses = *group->transform().GetChild(4);
    ASSERT_EQ(losses.childCount(), 1);
    EXPECT_EQ(TextOf(losses.GetChild(0)), "-1.2m") << "two small bad pickups of 600k each";
}
