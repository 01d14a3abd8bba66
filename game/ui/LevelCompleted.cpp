#include "game/ui/LevelCompleted.h"

#include "engine/core/Registry.h"
#include "game/main/A.h"
#include "game/rivals/LeaderBoard.h"

namespace game {

void LevelCompleted::Data(int levelValue, const LeaderBoardDatas& datas) {
    if (level) level->Data(float(levelValue));
    if (leaderBoard) leaderBoard->Data(datas);
    if (time > 0) A::Replay(time);
}

void LevelCompleted::Bind(eng::TypeBuilder<LevelCompleted>& t) {
    t.field("level", &LevelCompleted::level)
        .field("leaderBoard", &LevelCompleted::leaderBoard)
        .field("time", &LevelCompleted::time);
}

}  // namespace game
