#include "game/social/FollowersShow.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Girl.h"
#include "tests/game/gameplay/GameWorld.h"

using game::FollowersShow;

TEST(TierOf, CountsAfterTheChangePickTheTier) {
    // The scale up to 1000 splits into thirds, so 333 is still tier 0 and 334 is tier 1. Tier 3
    // needs the full 1000, and counts outside 0 to 1000 take the nearest end tier.
    struct Case {
        int count, tier;
    } cases[] = {{-50, 0}, {0, 0}, {333, 0}, {334, 1}, {666, 1}, {667, 2}, {999, 2}, {1000, 3}, {5000, 3}};
    for (const Case& c : cases) EXPECT_EQ(FollowersShow::TierOf(c.count), c.tier) << c.count;
    EXPECT_EQ(FollowersShow::BannerTitle(0), "Nano Influencer");
    EXPECT_EQ(FollowersShow::BannerTitle(3), "Mega Influencer");
}

namespace {

class Meter : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& world = eng::Instantiate(eng::Resources::Require("Level/World"));
        // Keeps the body from falling while the tests step frames and seconds.
        world.GetComponentInChildren<eng::Rigidbody>()->useGravity(false);
        girl = world.GetComponentInChildren<game::Girl>();
        eng::SceneObject& meter = eng::SceneObject::Create("Meter");
        slider = &eng::SceneObject::Create("Slider", &meter.transform()).AddComponent<eng::Slider>();
        slider->maxValue = 1000;
        show = &meter.AddComponent<FollowersShow>();
        show->typeTxt = &eng::SceneObject::Create("Type", &meter.transform()).AddComponent<eng::Text>();
        show->countTxt = &eng::SceneObject::Create("Count", &meter.transform()).AddComponent<eng::Text>();
        show->bar = &eng::SceneObject::Create("Fill", &meter.transform()).AddComponent<eng::Image>();
        eng::SceneObject& banner = eng::SceneObject::Create("Banner", &meter.transform());
        banner.AddComponent<eng::Text>();
        // The banner has to start hidden, or the tests could not tell that a tier change switched
        // it on.
        banner.SetActive(false);
        show->emphText = &banner;
        show->color1 = {1, 0, 0, 1};
        show->color2 = {0, 1, 0, 1};
        show->color4 = {0, 0, 1, 1};
        // The references and colours above must be set before these frames, in which the component
        // starts up and fills in its first values.
        Frames(2);
    }
    std::string Banner() { return show->emphText->GetComponent<eng::Text>()->text; }
    game::Girl* girl = nullptr;
    FollowersShow* show = nullptr;
    eng::Slider* slider = nullptr;
};

}  // namespace

TEST_F(Meter, StartsAsNanoWithoutABanner) {
    EXPECT_EQ(show->typeTxt->text, "Nano");
    EXPECT_EQ(show->countTxt->text, "0");
    EXPECT_EQ(slider->value, 0);
    EXPECT_EQ(show->bar->color, show->color1);
    EXPECT_FALSE(show->emphText->activeSelf());
    EXPECT_EQ(girl->currentModelIndex(), 0);
}

TEST_F(Meter, ATierChangeSwitchesTheModelTintsAndPlaysTheBanner) {
    show->SetFollower(334);
    EXPECT_EQ(girl->currentModelIndex(), 1);
    EXPECT_EQ(show->bar->color, show->color2);
    EXPECT_TRUE(show->emphText->activeSelf());
    EXPECT_EQ(Banner(), "Micro Influencer");
    EXPECT_FALSE(show->typeTxt->gameObject().activeSelf()) << "the short word hides while the banner plays";
    EXPECT_EQ(show->typeTxt->text, "Micro");
    EXPECT_EQ(slider->value, 334);
    // Long enough for the banner to end, after which the short word is visible again.
    Seconds(1.3f);
    EXPECT_FALSE(show->emphText->activeSelf());
    EXPECT_TRUE(show->typeTxt->gameObject().activeSelf());
    EXPECT_NEAR(show->emphText->transform().localScale().x, 0.8f, 1e-3f);
    // The argument is added to the count: 334 + 10 = 344, still within tier 1, which runs to 666.
    show->SetFollower(10);
    EXPECT_FALSE(show->emphText->activeSelf()) << "staying within a tier plays no banner";
    EXPECT_EQ(slider->value, 344);
}

TEST_F(Meter, TheCountIsCappedAt1000AndFloorsAtZero) {
    show->SetFollower(2000);
    EXPECT_EQ(show->followersCount, 1000);
    EXPECT_EQ(show->typeTxt->text, "Mega");
    EXPECT_EQ(show->bar->color, show->color4);
    EXPECT_EQ(girl->currentModelIndex(), 3);
    Seconds(1.5f);
    show->SetFollower(-3000);
    EXPECT_EQ(show->followersCount, 0);
    EXPECT_EQ(show->typeTxt->text, "Nano");
    EXPECT_EQ(girl->currentModelIndex(), 0);
    EXPECT_EQ(Banner(), "Down to Nano Influencer") << "a demotion does not read as a promotion";
    EXPECT_EQ(show->countTxt->text, "0");
}
