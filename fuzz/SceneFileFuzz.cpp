// Scene and template files from arbitrary bytes. Each input is parsed, built as a scene into a World
// that has every game type and the game's engine systems, played for a few frames and unloaded; then
// built again as a template and copied into the world the way game code instantiates templates. A
// malformed file must be refused with a SceneFileError: any other exception escapes to libFuzzer.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameTypes.h"
#include "game/demo/Demo.h"
#include "game/main/GameController.h"

namespace {

constexpr int kFrames = 4;

void SetUpOnce() {
    game::RegisterAllTypes();
    demo::RegisterDemoTypes();
    eng::Resources::SetRoot(SR_ASSETS_DIR);
    // Errors a bad file causes in game code are expected; only exceptions caught by the engine show.
    eng::Log::SetStderrLevel(eng::LogLevel::Exception);
}

// What a run starts from, so that one input never depends on the ones before it.
void ResetGameState() {
    eng::Input::Reset();
    eng::Screen::SetSize(1000, 1800);
    eng::Prefs::UseMemory();
    eng::Prefs::DeleteAll();
    eng::Random::InitState(1);
    game::GameController::State = game::GameState::Starting;
    game::GameController::Level = 1;
    game::GameController::Followers = 0;
    game::GameController::Crowd = true;
}

void Play(eng::World& world) {
    for (int i = 0; i < kFrames; ++i) world.Frame(1.0f / 60);
}

// Unloads the active scene the way a scene change does (callbacks run), then lets the frame finish it.
void Unload(eng::World& world) {
    world.SetSceneBuilder([](const std::string&) {});
    world.LoadSceneNow("Empty");
    world.Frame(1.0f / 60);
}

void AsScene(const nlohmann::json& doc) {
    ResetGameState();
    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem animation;
    world.AddSystem(&physics);
    world.AddSystem(&animation);
    try {
        eng::SceneFile::BuildScene(doc, "fuzz.json", world);
        Play(world);
        Unload(world);
    } catch (const eng::SceneFileError&) {
    }
    world.RemoveSystem(&animation);
    world.RemoveSystem(&physics);
}

void AsTemplate(const nlohmann::json& doc) {
    ResetGameState();
    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem animation;
    world.AddSystem(&physics);
    world.AddSystem(&animation);
    try {
        eng::SceneObject& proto = eng::SceneFile::BuildTemplate(doc, "fuzz.json");
        eng::Instantiate(proto);
        Play(world);
        Unload(world);
    } catch (const eng::SceneFileError&) {
    }
    world.RemoveSystem(&animation);
    world.RemoveSystem(&physics);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (SetUpOnce(), true);
    (void)ready;
    nlohmann::json doc;
    try {
        doc = eng::SceneFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const eng::SceneFileError&) {
        return 0;
    }
    AsScene(doc);
    AsTemplate(doc);
    return 0;
}
