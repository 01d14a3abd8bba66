#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace game {

class LeaderBoard;

/// The game-over panel: the run's score and the best score, the final ranking, and (when wired) the
/// level and the follower total the player keeps.
class GameOver : public MB {
public:
    eng::Ref<FormatTxt> score;
    eng::Ref<FormatTxt> best;
    /// Optional: the level that was lost ("LEVEL (data)").
    eng::Ref<FormatTxt> level;
    /// Optional: the saved follower total, the one the player keeps (a lost run's changes are not
    /// saved), in short form.
    eng::Ref<eng::Text> followers;
    /// Optional: the final ranking (a full board).
    eng::Ref<game::LeaderBoard> leaderBoard;

    /// Fills the panel; the board shows `datas`.
    void Data(float score, float best, int level, const LeaderBoardDatas& datas = {});
    /// Shows the saved follower total on `followers`.
    void ShowFollowers(int saved);

    static void Bind(eng::TypeBuilder<GameOver>& t);
};

}  // namespace game
