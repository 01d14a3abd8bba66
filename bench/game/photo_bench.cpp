// The post's photo: one eng::Snapshot of the girl's model (with a prop), as PostPhoto draws it once at
// the finish. What the frame that shows the card pays.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Snapshot.h"
#include "game/GameTypes.h"
#include "game/gameplay/Girl.h"

namespace {

void BM_PostPhoto(benchmark::State& state) {
    static bool registered = false;
    if (!registered) {
        game::RegisterAllTypes();
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        registered = true;
    }
    eng::Resources::SetRoot(SR_ASSETS_DIR);
    eng::World world;
    eng::SceneObject& runner = eng::Instantiate(eng::Resources::Require("Player/Runner"));
    game::Girl* girl = runner.GetComponentInChildren<game::Girl>();
    eng::SceneObject& model = *girl->models[0];
    eng::SnapshotSettings s;
    s.width = s.height = int(state.range(0));
    s.viewDirection = {-0.35f, -0.25f, -1};
    for (auto _ : state) {
        auto tex = eng::Snapshot::Render(model, s);
        benchmark::DoNotOptimize(tex.get());
    }
    state.counters["pixels"] = double(s.width * s.height);
}
BENCHMARK(BM_PostPhoto)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
