#include "game/app/GameSetup.h"

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Registry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/demo/Demo.h"

namespace app {

void GameSetup::RegisterTypes() {
    eng::RegisterCoreTypes();
    eng::RegisterPhysicsTypes();
    eng::RegisterAnimTypes();
    eng::RegisterRenderTypes();
    eng::RegisterUiTypes();
    demo::RegisterDemoTypes();
    game::RegisterGameTypes();
}

std::vector<std::unique_ptr<eng::EngineSystem>> GameSetup::CreateSystems() {
    // The caller adds them to the current World (and removes them before they go).
    std::vector<std::unique_ptr<eng::EngineSystem>> systems;
    systems.push_back(std::make_unique<eng::PhysicsWorld>());
    systems.push_back(std::make_unique<eng::AnimationSystem>());
    return systems;
}

std::string GameSetup::FirstScene() { return "Demo"; }

nlohmann::json GameSetup::Summary() { return demo::DemoSummary(); }

}  // namespace app
