#pragma once
#include "engine/core/Ref.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace eng {
class Text;
}

namespace game {

class LeaderBoard;

/// The level-completed panel: the completed level's number, what the next level brings; it starts the next
/// level by itself `time` seconds after it is filled (0 or less: only a button does).
class LevelCompleted : public MB {
public:
    eng::Ref<FormatTxt> level;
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

    static void Bind(eng::TypeBuilder<LevelCompleted>& t);

private:
    void ShowViewers();
};

}  // namespace game
