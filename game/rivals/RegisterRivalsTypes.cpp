/*
 * Enters the rivals types in the engine's registry, each under a string name and with its base
 * class, along with the value names of HWPType.
 */
#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/main/MB.h"
#include "game/rivals/Bot.h"
#include "game/rivals/BotRandomMoveController.h"
#include "game/rivals/BotSpawner.h"
#include "game/rivals/Character.h"
#include "game/rivals/ContestantScore.h"
#include "game/rivals/EnvSpawner.h"
#include "game/rivals/Follow.h"
#include "game/rivals/FollowTypeCycler.h"
#include "game/rivals/HWP.h"
#include "game/rivals/HWPManager.h"
#include "game/rivals/HWPRayHelper.h"
#include "game/rivals/HWPType.h"
#include "game/rivals/LeaderBoard.h"

namespace game {

void RegisterRivalsTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<HWPType>(
        {{HWPType::None, "None"}, {HWPType::Increasing, "Increasing"}, {HWPType::Decreasing, "Decreasing"}});
    // Bases defined by this group are added ahead of the types that name them, as with Character
    // before Bot; keep that order when adding a type.
    r.Add<Character, MB>("Character");
    r.Add<Bot, Character>("Bot");
    // Each Singleton instantiation is a separate C++ class, so each spawner needs its own base
    // entry.
    r.Add<Singleton<BotSpawner>, MB>("Singleton<BotSpawner>");
    r.Add<BotSpawner, Singleton<BotSpawner>>("BotSpawner");
    r.Add<Singleton<EnvSpawner>, MB>("Singleton<EnvSpawner>");
    r.Add<EnvSpawner, Singleton<EnvSpawner>>("EnvSpawner");
    r.Add<BotRandomMoveController, MB>("BotRandomMoveController");
    r.Add<Follow, MB>("Follow");
    r.Add<HWP, MB>("HWP");
    r.Add<HWPManager, MB>("HWPManager");
    r.Add<HWPRayHelper, MB>("HWPRayHelper");
    r.Add<LeaderBoard, MB>("LeaderBoard");
    r.Add<ContestantScore, MB>("ContestantScore");
    r.Add<FollowTypeCycler, MB>("FollowTypeCycler");
}

}  // namespace game
