/*
 * Hands each figure to the display wired for it and skips those not wired. Data fills the scores,
 * level and ranking, while the follower total has its own call, ShowFollowers, so a full panel
 * needs both.
 */
#include "game/ui/GameOver.h"

#include "engine/core/Registry.h"
#include "game/gameplay/Player.h"
#include "game/rivals/LeaderBoard.h"

namespace game {

void GameOver::Data(float scoreValue, float bestValue, int levelValue, const LeaderBoardDatas& datas) {
    if (score) score->Data(scoreValue);
    if (best) best->Data(bestValue);
    if (level) level->Data(float(levelValue));
    if (leaderBoard) leaderBoard->Data(datas);
}

void GameOver::ShowFollowers(int saved) {
    if (followers) followers->text = Player::ShortNumber(saved);
}

void GameOver::Bind(eng::TypeBuilder<GameOver>& t) {
    t.field("score", &GameOver::score)
        .field("best", &GameOver::best)
        .field("level", &GameOver::level)
        .field("followers", &GameOver::followers)
        .field("leaderBoard", &GameOver::leaderBoard);
}

}  // namespace game
