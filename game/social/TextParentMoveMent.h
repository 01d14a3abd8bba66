#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerCollissionController;

/// The follower text group: shows and animates the hacked label while a hacker attack lasts, merges
/// gain and loss labels arriving in quick succession (gain container = child 3, loss container =
/// child 4), creates the label of a contact's kind, and pulses the follower number.
class TextParentMoveMent : public eng::Behaviour {
public:
    /// The follower number that pulses.
    eng::Ref<eng::SceneObject> TextFollowers;
    /// The hacked label, shown only during a hacker attack.
    eng::Ref<eng::SceneObject> HackedText;
    /// Label templates for gain kinds ("+", "*") and loss kinds ("-", "/", "H").
    eng::Ref<eng::SceneObject> gainLabel;
    eng::Ref<eng::SceneObject> lossLabel;
    float ChangingTExtScaleValue = 0;
    bool AddScale = false;
    /// A pulse of the follower number is requested (cleared when it ends).
    bool ChangeScale = false;
    /// The last merged gain label was a multiply gain ("*").
    bool MulTiply = false;
    bool Divide = false;
    int AddingNums = 0;
    int LosingNums = 0;
    /// Kind of the newest loss label ("0" until one is known).
    std::string Hacker = "0";
    bool IsHack_ScaleUp = false;
    float Hack_ScaleValue = 1;

    static constexpr int kGainContainer = 3;
    static constexpr int kLossContainer = 4;

    /// Reports a group without its two label containers once, as the scene loads.
    void Awake() override;
    void Start() override;
    void Update() override;

    /// One step of the follower-number pulse (0.7 → 1 → 0.7); driven once per frame by Update.
    void AnimateTextFollowers();
    /// Puts a new label of kind "+", "*", "-", "/" or "H" into its container; other kinds add nothing.
    eng::SceneObject* AddLabel(const std::string& kind);
    /// True for the gain kinds "+" and "*".
    static bool IsGainKind(const std::string& kind);

    static void Bind(eng::TypeBuilder<TextParentMoveMent>& t);

private:
    double ticks_ = 0;
    void AnimateHackedLabel();
    void MergeLabels();
    eng::Transform* Container(int index) const;

    eng::Ref<PlayerCollissionController> pcc;
    bool returning_ = false;  // the pulse is growing back to the resting size
};

}  // namespace game
