#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace game {

/// The game-over panel: the run's score and the best score.
class GameOver : public MB {
public:
    eng::Ref<FormatTxt> score;
    eng::Ref<FormatTxt> best;

    /// Fills the panel; the level is not shown.
    void Data(float score, float best, int level);

    static void Bind(eng::TypeBuilder<GameOver>& t);
};

}  // namespace game
