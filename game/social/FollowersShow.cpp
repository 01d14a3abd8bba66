#include "game/social/FollowersShow.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/core/ExpectedChildren.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Vis.h"
#include "game/level/LevelSpawner.h"

namespace game {

int FollowersShow::TierOf(int count) {
    // Lower bounds are inclusive: 666 is tier 1, 667 is tier 2. Negative counts fall through to
    // tier 0.
    if (count >= 1000) return 3;
    if (count >= 667) return 2;
    if (count >= 334) return 1;
    return 0;
}

std::string FollowersShow::BannerTitle(int tier) {
    static const char* titles[] = {"Nano Influencer", "Micro Influencer", "Macro Influencer",
                                   "Mega Influencer"};
    return titles[std::clamp(tier, 0, 3)];
}

std::string FollowersShow::BannerText(int tier, int fromTier) {
    return tier < fromTier ? "Down to " + BannerTitle(tier) : BannerTitle(tier);
}

eng::Color FollowersShow::TierColor(int tier) const {
    const eng::Color* colors[] = {&color1, &color2, &color3, &color4};
    return *colors[std::clamp(tier, 0, 3)];
}

void FollowersShow::Tint(eng::Color c) {
    if (bar) bar->color = c;
    if (emphText) Vis::SetTextColor(*emphText, c);
    if (typeTxt) typeTxt->color = c;
}

void FollowersShow::Awake() {
    eng::ExpectChildren(*this, {"0"});
}

void FollowersShow::Start() {
    if (transform().childCount() > 0) sliderGo = &ChildGo(gameObject(), {0});
    if (!infTypes.empty()) infType = infTypes[0];
    Tint(color1);
    // Adding 0 brings the display in line with a count set beforehand; the first tint is replaced
    // if that count's tier has a model that is not active yet.
    SetFollower(0);
    if (countTxt) countTxt->text = std::to_string(followersCount);
}

void FollowersShow::SetFollower(int number) {
    followersCount += number;
    int tier = TierOf(followersCount);
    if (tier == 3) followersCount = 1000;
    if (tier < int(infTypes.size())) infType = infTypes[tier];
    Girl* girl = LevelSpawner::Instance().girl.get();
    if (girl && tier < int(girl->models.size()) && girl->models[tier] && !girl->models[tier]->activeSelf()) {
        girl->ChangeGirl(tier, true);
        Tint(TierColor(tier));
        const bool demotion = tier < shownTier_;
        StartSequence(EmphasizeText(BannerText(tier, shownTier_), demotion));
        shownTier_ = tier;
        if (eng::Events::enabled()) eng::Events::Emit("tier", {{"tier", tier}, {"title", BannerTitle(tier)}});
    }
    if (followersCount < 0) followersCount = 0;
    if (typeTxt) typeTxt->text = infType;
    // The number beside the bar is the bar's own count (it used to keep the starting 0 all run).
    if (countTxt) countTxt->text = std::to_string(followersCount);
    if (sliderGo)
        if (auto* slider = sliderGo->GetComponent<eng::Slider>()) slider->SetValue(float(followersCount));
}

eng::Sequence FollowersShow::EmphasizeText(std::string title, bool demotion) {
    eng::SceneObject* banner = emphText.get();
    if (!banner) co_return;
    if (typeTxt) typeTxt->gameObject().SetActive(false);
    banner->SetActive(true);
    Vis::SetText(*banner, title);
    if (demotion) Vis::SetTextColor(*banner, demotionColor);
    eng::Transform& bt = banner->transform();
    float time = 0, duration = 0.3f;
    while (time < duration) {
        time += eng::Time::deltaTime();
        float t = std::clamp(time / duration, 0.0f, 1.0f);
        bt.localScale({1 + 0.5f * t, 1 + 0.5f * t, 1});
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{0.5f};
    time = 0;
    do {
        time += eng::Time::deltaTime();
        float t = std::clamp(time / duration, 0.0f, 1.0f);
        bt.localPosition({0, -1 + 0.5f * t, 0});
        bt.localScale({1.7f - 0.9f * t, 1.7f - 0.9f * t, 1});
        co_await eng::NextFrame{};
    } while (time < duration);
    banner->SetActive(false);
    if (typeTxt) typeTxt->gameObject().SetActive(true);
}

void FollowersShow::Bind(eng::TypeBuilder<FollowersShow>& t) {
    t.field("typeTxt", &FollowersShow::typeTxt)
        .field("countTxt", &FollowersShow::countTxt)
        .field("followersCount", &FollowersShow::followersCount)
        .field("bar", &FollowersShow::bar)
        .field("emphText", &FollowersShow::emphText)
        .field("color1", &FollowersShow::color1)
        .field("color2", &FollowersShow::color2)
        .field("color3", &FollowersShow::color3)
        .field("color4", &FollowersShow::color4)
        .field("infTypes", &FollowersShow::infTypes);
}

}  // namespace game
