#include "game/ui/LevelCompleted.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Vis.h"
#include "game/level/LevelSpawner.h"
#include "game/main/A.h"
#include "game/rivals/LeaderBoard.h"
#include "game/social/CommentManager.h"

namespace game {

void LevelCompleted::Data(int levelValue, const LeaderBoardDatas& datas) {
    if (level) level->Data(float(levelValue));
    if (LevelSpawner* ls = next ? eng::FindObjectOfType<LevelSpawner>() : nullptr)
        next->text = ls->Plan().NextLine(levelValue);
    if (leaderBoard) leaderBoard->Data(datas);
    ShowViewers();
    if (time > 0) A::Replay(time);
}

void LevelCompleted::ShowViewers() {
    LevelSpawner* ls = eng::FindObjectOfType<LevelSpawner>();
    if (!ls) return;
    if (!ls->viewCount) ls->viewCount = viewers;
    eng::SceneObject* text = ls->viewCount.get();
    CommentManager* feed = ls->commManager.get();
    if (text && feed) Vis::SetText(*text, Player::ShortNumber(feed->watchCounter));
}

void LevelCompleted::Bind(eng::TypeBuilder<LevelCompleted>& t) {
    t.field("level", &LevelCompleted::level)
        .field("leaderBoard", &LevelCompleted::leaderBoard)
        .field("time", &LevelCompleted::time)
        .field("viewers", &LevelCompleted::viewers)
        .field("next", &LevelCompleted::next);
}

}  // namespace game
