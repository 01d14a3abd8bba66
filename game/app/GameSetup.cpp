#include "game/app/GameSetup.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/UiDump.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameTypes.h"
#include "game/demo/Demo.h"
#include "game/gameplay/Player.h"
#include "game/main/GameController.h"
#include "game/main/GameState.h"
#include "game/ui/ExceptionHandler.h"

namespace app {

void GameSetup::NameApplication() {
    eng::Prefs::SetApplication(kDataFolder, kPrefsVariable);
    if (const char* assets = std::getenv(kAssetsVariable); assets && *assets) eng::Resources::SetRoot(assets);
}

void GameSetup::RegisterTypes() {
    game::RegisterAllTypes();
    demo::RegisterDemoTypes();
    game::ExceptionHandler::Silent = false;  // the built game shows its errors on screen (tests do not)
}

std::vector<std::unique_ptr<eng::EngineSystem>> GameSetup::CreateSystems() {
    // The caller adds them to the current World (and removes them before they go).
    std::vector<std::unique_ptr<eng::EngineSystem>> systems;
    // The vector owns the systems while the world is handed raw pointers, so it must stay alive
    // until each one has been removed.
    systems.push_back(std::make_unique<eng::PhysicsWorld>());
    systems.push_back(std::make_unique<eng::AnimationSystem>());
    return systems;
}

std::string GameSetup::FirstScene() {
    return "Boot";
}

nlohmann::json GameSetup::Summary() {
    nlohmann::json s = demo::DemoSummary();
    // A scene without a GameController reports the demo's fields alone, since the static figures
    // below would say nothing about it.
    if (!eng::World::Exists() || !eng::World::Get().FindObjectOfType<game::GameController>(true)) return s;
    s["state"] = game::GameStateName(game::GameController::State);
    s["level"] = game::GameController::Level;
    s["followersTotal"] = game::GameController::Followers;
    // With no player, "followers" is left out while "followersTotal" remains.
    if (auto* player = eng::World::Get().FindObjectOfType<game::Player>(true))
        s["followers"] = player->Followers;
    return s;
}

}  // namespace app

namespace app {

nlohmann::json GameSetup::UiDump() {
    nlohmann::json dump = eng::UiDump::Current();
    dump["state"] = game::GameStateName(game::GameController::State);
    return dump;
}

}  // namespace app
