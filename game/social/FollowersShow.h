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
    /// Shows the starting count once.
    eng::Ref<eng::Text> countTxt;
    /// The tier count, kept in [0, 1000].
    int followersCount = 0;
    eng::Ref<eng::Image> bar;
    /// The tier-change banner (an object with a UI text), hidden except while it plays.
    eng::Ref<eng::SceneObject> emphText;
    eng::Color color1, color2, color3, color4;
    std::vector<std::string> infTypes = {"Nano", "Micro", "Macro", "Mega"};
    std::string infType;

    /// Tier of a count after a change: 0 below 334, 1 up to 666, 2 up to 999, 3 from 1000.
    static int TierOf(int count);
    /// "Nano Influencer" ... "Mega Influencer".
    static std::string BannerTitle(int tier);

    /// Reports a display without its slider (the first child) once, as the scene loads.
    void Awake() override;
    void Start() override;

    /// Adds number (signed) to the count, picks the tier and refreshes the display; a tier whose girl
    /// model is not showing switches the model (with a spin), tints the meter and plays the banner.
    void SetFollower(int number);
    /// The banner sequence: grow, hold, shrink and rise, then the short word again.
    eng::Sequence EmphasizeText(std::string incomingText);

    static void Bind(eng::TypeBuilder<FollowersShow>& t);

private:
    eng::Color TierColor(int tier) const;
    void Tint(eng::Color c);
};

}  // namespace game
