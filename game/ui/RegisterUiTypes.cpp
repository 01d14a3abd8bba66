#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"
#include "game/ui/Stage.h"

namespace game {

void RegisterUiTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<StageState>(
        {{StageState::None, "None"}, {StageState::Selected, "Selected"}, {StageState::Done, "Done"}});
    r.Add<FormatTxt, MB>("FormatTxt");
    r.Add<HudTime, MB>("HudTime");
    r.Add<FpsCounter, MB>("FpsCounter");
    r.Add<Stage, MB>("Stage");
    r.Add<LevelBar, MB>("LevelBar");
    r.Add<GameOver, MB>("GameOver");
    r.Add<NewBest, MB>("NewBest");
    r.Add<LevelCompleted, MB>("LevelCompleted");
}

}  // namespace game
