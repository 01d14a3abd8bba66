// A whole level simulated headless (the autoplay bot takes the good gates), and the reload of "Main".
#include <benchmark/benchmark.h>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/NullBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/main/GameController.h"
#include "game/platform/RunOptions.h"

namespace {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    game::RegisterAllTypes();
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
}

// One level from the scene load to the level-completed state; returns the frames it took.
int PlayLevel() {
    eng::Prefs::UseMemory();
    eng::Random::InitState(1);
    game::RunOptions::autoplay = "good";
    game::RunOptions::headless = true;
    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem animation;
    world.AddSystem(&physics);
    world.AddSystem(&animation);
    int frames = 0;
    {
        eng::NullBackend backend(540, 960, 1.0f / 60);
        world.LoadSceneNow("Main");
        game::GameController::State = game::GameState::Starting;  // a static: left over from the last run
        while (game::GameController::State != game::GameState::LevelCompleted && frames < 60 * 120) {
            backend.Frame();
            ++frames;
        }
    }
    world.RemoveSystem(&physics);
    world.RemoveSystem(&animation);
    return frames;
}

void BM_WholeLevel(benchmark::State& state) {
    RegisterAll();
    int frames = 0;
    for (auto _ : state) frames = PlayLevel();
    state.counters["frames"] = frames;
    state.counters["sim_fps"] =
        benchmark::Counter(double(frames) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReloadMain(benchmark::State& state) {
    RegisterAll();
    eng::Prefs::UseMemory();
    game::RunOptions::autoplay = "";
    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem animation;
    world.AddSystem(&physics);
    world.AddSystem(&animation);
    {
        eng::NullBackend backend(540, 960, 1.0f / 60);
        world.LoadSceneNow("Main");
        backend.Frame();
        for (auto _ : state) {
            // What a replay costs: tear down the old scene, build "Main", then the first frame (the
            // level build happens in Start).
            world.LoadSceneNow("Main");
            backend.Frame();
        }
    }
    world.RemoveSystem(&physics);
    world.RemoveSystem(&animation);
}
BENCHMARK(BM_ReloadMain)->Unit(benchmark::kMillisecond);

}  // namespace
