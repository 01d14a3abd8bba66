#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/LevelResult.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace eng {
class Text;
}

namespace game {

class LeaderBoard;

/// The level-completed panel: it leads with what the player did (the place among the level's
/// contestants, "2nd of 5", on `title`, and the net gain under `gainCaption`), then the completed level's
/// number, which says when the level was a losing one, and what the next level brings (`next`); it starts the
/// next level by itself `time` seconds after it is filled (0 or less: only a button does).
class LevelCompleted : public MB {
public:
    eng::Ref<FormatTxt> level;
    /// Optional: the card's title (the place) and the caption over the net gain.
    eng::Ref<eng::Text> title, gainCaption;
    /// Optional: the final ranking (a full board).
    eng::Ref<game::LeaderBoard> leaderBoard;
    float time = 1;
    /// Optional: the panel's viewer-count text. It becomes the level spawner's `viewCount` when the scene
    /// gives the spawner none, so the stream's last viewer count is shown either way.
    eng::Ref<eng::SceneObject> viewers;
    /// Optional: says what the next level brings (from the level plan).
    eng::Ref<eng::Text> next;

    /// Shows the level, the ranking of `datas` and the live feed's viewer count (short form, on the level
    /// spawner's `viewCount`) and, when time > 0, schedules the replay (which loads the next level).
    void Data(int level, const LeaderBoardDatas& datas = {});
    /// Fills the title, the level line's form and the gain caption from `result`.
    void ShowResult(const LevelResult& result);

    static void Bind(eng::TypeBuilder<LevelCompleted>& t);

private:
    void ShowViewers();
};

}  // namespace game
