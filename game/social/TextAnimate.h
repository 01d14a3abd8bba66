#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class TextParentMoveMent;

/// One gain or loss label; its kind is its object's name ("+", "*" gains; "-", "/", "H" losses). It
/// pops, rises beside the girl, grows its amount when another label of its side is merged into it,
/// and removes itself once it has risen to y = -2.
class TextAnimate : public eng::Behaviour {
public:
    /// The label's first child.
    eng::Ref<eng::SceneObject> Background;
    int CheckNum = 0;
    bool ScaleUp = false;
    /// The amount shown, in thousands.
    float AddNum = 0;

    void Start() override;
    void FixedUpdate() override;

    /// "200k" for 200, "1.1m" for 1100: the amount in thousands, or in millions above 999.
    static std::string AmountText(float addNum);
    /// What a label of `kind` stands for, in thousands: the followers its pickup or hacker changes
    /// (PlayerCollissionController::FollowerChange), without the sign; 0 for an unknown kind.
    static float KindAmount(const std::string& kind);

    static void Bind(eng::TypeBuilder<TextAnimate>& t);

private:
    bool IsGain() const;
    void Merge(TextParentMoveMent& group, int n);

    eng::Ref<TextParentMoveMent> Tpar;
};

}  // namespace game
