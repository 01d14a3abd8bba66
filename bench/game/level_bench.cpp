// A whole level simulated headless (the autoplay bot takes the good gates), and the reload of "Main".
#include <benchmark/benchmark.h>

#include "bench/game/HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/platform/NullBackend.h"
#include "game/main/GameController.h"

namespace {

// One level from the scene load to the level-completed state; returns the frames it took.
int PlayLevel() {
    benchgame::HeadlessGame game("good");
    eng::World& world = game.world;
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
    return frames;
}

void BM_WholeLevel(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) frames = PlayLevel();
    state.counters["frames"] = frames;
    state.counters["sim_fps"] =
        benchmark::Counter(double(frames) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReloadMain(benchmark::State& state) {
    benchgame::HeadlessGame game("");
    eng::World& world = game.world;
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
}
BENCHMARK(BM_ReloadMain)->Unit(benchmark::kMillisecond);

}  // namespace
