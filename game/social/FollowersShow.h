#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/math/Color.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

/// The influencer meter: a slider filled with the tier count (0..1000), the short tier word
/// ("Nano", "Micro", "Macro", "Mega") and, when the tier changes, a banner with the full title
/// ("Nano Influencer" ... "Mega Influencer") while the girl switches to that tier's model with a spin.
class FollowersShow : public eng::Behaviour {
public:
    /// The display's first child, carrying the slider (found at start).
    eng::Ref<eng::SceneObject> sliderGo;
    eng::Ref<eng::Text> typeTxt;
    /// Shows the count beside the bar (kept up to date with it).
    eng::Ref<eng::Text> countTxt;
    /// The tier count, kept in [0, 1000].
    int followersCount = 0;
    eng::Ref<eng::Image> bar;
    /// The tier-change banner (an object with a UI text), hidden except while it plays.
    eng::Ref<eng::SceneObject> emphText;
    eng::Color color1, color2, color3, color4;
    std::vector<std::string> infTypes = {"Nano", "Micro", "Macro", "Mega"};
    std::string infType;
    /// A demotion's banner colour (a promotion's is the new tier's).
    eng::Color demotionColor{1, 0.35f, 0.35f, 1};

    /// Tier of a count after a change: 0 below 334, 1 up to 666, 2 up to 999, 3 from 1000.
    static int TierOf(int count);
    /// "Nano Influencer" ... "Mega Influencer".
    static std::string BannerTitle(int tier);
    /// The banner's words for a change of tier: the new tier's title, "Down to ..." when it is lower.
    static std::string BannerText(int tier, int fromTier);

    /// Reports a display without its slider (the first child) once, as the scene loads.
    void Awake() override;
    void Start() override;

    /// Adds number (signed) to the count, picks the tier and refreshes the display; a tier whose girl
    /// model is not showing switches the model (with a spin), tints the meter and plays the banner.
    void SetFollower(int number);
    /// The banner sequence: grow, hold, shrink and rise, then the short word again.
    eng::Sequence EmphasizeText(std::string incomingText, bool demotion = false);

    static void Bind(eng::TypeBuilder<FollowersShow>& t);

private:
    eng::Color TierColor(int tier) const;
    void Tint(eng::Color c);

private:
    int shownTier_ = 0;  // the tier whose model and colours show
};

}  // namespace game
