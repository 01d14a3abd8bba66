#include "game/ui/GameOver.h"

namespace game {

void GameOver::Data(float scoreValue, float bestValue, int /*level*/) {
    if (score) score->Data(scoreValue);
    if (best) best->Data(bestValue);
}

void GameOver::Bind(eng::TypeBuilder<GameOver>& t) {
    t.field("score", &GameOver::score).field("best", &GameOver::best);
}

}  // namespace game
