#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace game {

/// The game-over panel: the run's score and the best score, and (when wired) the level and the
/// follower total the player keeps.
class GameOver : public MB {
public:
    eng::Ref<FormatTxt> score;
    eng::Ref<FormatTxt> best;
    /// Optional: the level that was lost ("LEVEL (data)").
    eng::Ref<FormatTxt> level;
    /// Optional: the saved follower total, the one the player keeps (a lost run's changes are not
    /// saved), in short form.
    eng::Ref<eng::Text> followers;

    /// Fills the panel.
    void Data(float score, float best, int level);
    /// Shows the saved follower total on `followers`.
    void ShowFollowers(int saved);

    static void Bind(eng::TypeBuilder<GameOver>& t);
};

}  // namespace game
