#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace game {

class CommentManager;

/// A reaction's counter: ticks upwards at random intervals of 0.1 to 0.3 s, by more the more live
/// viewers the comment feed has, until it passes a target drawn at start (100..499); it never shows
/// more than 500. The count is shown on the text of its child at index 1.
class ReactionCount : public eng::Behaviour {
public:
    /// The target, drawn at start.
    int countReaction = 0;
    /// The value shown.
    int count = 0;
    /// Seconds of the current interval, and since the last tick.
    float rndTime = 0.2f, time = 0;

    void Start() override;
    void Update() override;

    /// What one tick adds for `watchCounter` viewers: 2 below 5000, then 3, 4, 5, 6, 7 and 8 above
    /// 50000; exactly 5000, 10000, 15000, 20000, 30000 or 50000 adds nothing.
    static int Increment(int watchCounter);

    static void Bind(eng::TypeBuilder<ReactionCount>& t);

private:
    eng::Ref<eng::Text> countTxt;
    eng::Ref<CommentManager> comm;
    int shown_ = -1;
};

}  // namespace game
