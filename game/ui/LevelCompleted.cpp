#include "game/ui/LevelCompleted.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Vis.h"
#include "game/level/LevelSpawner.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/rivals/LeaderBoard.h"
#include "game/social/CommentManager.h"

namespace game {

void LevelCompleted::Data(int levelValue, const LeaderBoardDatas& datas) {
    ShowResult(GameController::LastResult);
    if (level) level->Data(float(levelValue));
    if (LevelSpawner* ls = next ? eng::FindObjectOfType<LevelSpawner>() : nullptr)
        next->text = ls->Plan().NextLine(levelValue);
    if (leaderBoard) leaderBoard->Data(datas);
    ShowViewers();
    if (time > 0) A::Replay(time);
}

void LevelCompleted::ShowResult(const LevelResult& result) {
    const bool won = result.won();
    if (eng::Text* t = title.get()) {
        const std::string place = result.PlaceText();
        t->text = place.empty() ? (won ? "LEVEL COMPLETED" : "A LOSING RUN") : place;
        t->color = won ? eng::Color{0.41f, 0.94f, 0.68f, 1} : eng::Color{1, 0.54f, 0.5f, 1};
    }
    if (FormatTxt* l = level.get())
        l->format = won                  ? "LEVEL (data) COMPLETED"
                    : result.netGain < 0 ? "LEVEL (data): FOLLOWERS LOST"
                                         : "LEVEL (data): NOTHING GAINED";
    if (eng::Text* c = gainCaption.get())
        c->text = result.netGain < 0 ? "FOLLOWERS LOST" : "FOLLOWERS GAINED";
}

void LevelCompleted::ShowViewers() {
    LevelSpawner* ls = eng::FindObjectOfType<LevelSpawner>();
    if (!ls) return;
    // The reference is stored in the spawner itself, so later calls find it set; one that is
    // already set is kept.
    if (!ls->viewCount) ls->viewCount = viewers;
    eng::SceneObject* text = ls->viewCount.get();
    CommentManager* feed = ls->commManager.get();
    if (text && feed) Vis::SetText(*text, Player::ShortNumber(feed->watchCounter));
}

void LevelCompleted::Bind(eng::TypeBuilder<LevelCompleted>& t) {
    t.field("level", &LevelCompleted::level)
        .field("leaderBoard", &LevelCompleted::leaderBoard)
        .field("time", &LevelCompleted::time)
        .field("title", &LevelCompleted::title)
        .field("gainCaption", &LevelCompleted::gainCaption)
        .field("viewers", &LevelCompleted::viewers)
        .field("next", &LevelCompleted::next);
}

}  // namespace game
