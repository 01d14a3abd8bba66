#include "game/ui/GameOver.h"

#include "engine/core/Registry.h"
#include "game/gameplay/Player.h"

namespace game {

void GameOver::Data(float scoreValue, float bestValue, int levelValue) {
    if (score) score->Data(scoreValue);
    if (best) best->Data(bestValue);
    if (level) level->Data(float(levelValue));
}

void GameOver::ShowFollowers(int saved) {
    if (followers) followers->text = Player::ShortNumber(saved);
}

void GameOver::Bind(eng::TypeBuilder<GameOver>& t) {
    t.field("score", &GameOver::score)
        .field("best", &GameOver::best)
        .field("level", &GameOver::level)
        .field("followers", &GameOver::followers);
}

}  // namespace game
