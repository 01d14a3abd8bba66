#include "game/app/GameSetup.h"

#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/demo/Demo.h"

namespace app {

void GameSetup::RegisterTypes() {
    eng::RegisterCoreTypes();
    demo::RegisterDemoTypes();
    game::RegisterGameTypes();
}

std::vector<std::unique_ptr<eng::EngineSystem>> GameSetup::CreateSystems() {
    return {};
}

std::string GameSetup::FirstScene() {
    return "Demo";
}

nlohmann::json GameSetup::Summary() {
    return demo::DemoSummary();
}

}  // namespace app
