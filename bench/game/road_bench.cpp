// The road path generator: a random 200-piece road that never touches itself, a road built from a turn
// list, and a request that cannot be met (a search boxed in), which gives up at its bound.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/level/RoadData.h"
#include "game/level/RoadSearch.h"
#include "game/main/A.h"

namespace {

void RandomRoad(benchmark::State& state) {
    const int n = int(state.range(0));
    uint64_t seed = 1;
    int64_t attempts = 0;
    for (auto _ : state) {
        eng::Random::InitState(seed++);
        game::RoadSearch search;
        std::vector<game::RoadData> road = game::A::RoadCreateDatas(n, 3, 2, &search);
        attempts += search.steps;
        benchmark::DoNotOptimize(road.data());
    }
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RandomRoad)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RoadFromTurns(benchmark::State& state) {
    std::vector<game::RoadDir> dirs;
    for (int i = 0; i < 200; ++i)
        dirs.push_back(i % 7 == 3 ? game::RoadDir::L : i % 7 == 6 ? game::RoadDir::R : game::RoadDir::F);
    for (auto _ : state) benchmark::DoNotOptimize(game::A::RoadDirs2Datas(dirs).data());
}
BENCHMARK(RoadFromTurns)->Unit(benchmark::kMicrosecond);

// A hollow box of pieces around the start: no 1,000-piece road fits inside, so the search runs to its
// default bound of attempts and returns the road untouched.
void BoxedInSearchGivesUp(benchmark::State& state) {
    std::vector<game::RoadData> cage;
    for (int x = -4; x <= 4; ++x)
        for (int y = -3; y <= 3; ++y)
            for (int z = -4; z <= 4; ++z)
                if (x == -4 || x == 4 || y == -3 || y == 3 || z == -4 || z == 4)
                    cage.emplace_back(game::RoadDir::F, eng::Vector3Int{x, y, z},
                                      eng::Quaternion::identity());
    eng::Random::InitState(5);
    for (auto _ : state) {
        game::RoadSearch search;
        bool isDone = false;
        game::A::RoadCreateData(game::RoadDir::F, game::RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 1000, cage,
                                isDone, &search);
        if (!search.isExhausted) state.SkipWithError("the boxed-in search did not reach its bound");
    }
}
BENCHMARK(BoxedInSearchGivesUp)->Unit(benchmark::kMillisecond);

}  // namespace
