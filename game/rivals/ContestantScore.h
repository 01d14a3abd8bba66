#pragma once
#include <memory>

#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"

namespace game {

/// Keeps a contestant's record score moving during play, so the boards rank something: on the player
/// it is the level's follower gain (Player::Followers), on a rival a gain at a steady rate drawn in
/// [minRate, maxRate] followers per second when the rival's record is dealt. Scores are kept in units
/// of `unit` followers (1000: a board's "(score)k" reads 1400k).
class ContestantScore : public MB {
public:
    float minRate = 8000;
    float maxRate = 30000;
    float unit = 1000;
    /// The rival's rate and gain so far (followers).
    float rate = 0;
    float gained = 0;

    void Update() override;

    static void Bind(eng::TypeBuilder<ContestantScore>& t);

private:
    std::weak_ptr<LeaderBoardData> dealt_;
};

}  // namespace game
