// Costs of the engine core's hot paths: ticking behaviours, copying templates, loading scene files.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace {

class Mover : public eng::Behaviour {
public:
    float speed = 1;
    void Update() override {
        transform().localPosition(transform().localPosition() + eng::Vector3{0, 0, speed * 0.016f});
    }
    static void Bind(eng::TypeBuilder<Mover>& t) { t.field("speed", &Mover::speed); }
};

class Counter : public eng::Behaviour {
public:
    int ticks = 0;
    void LateUpdate() override { ++ticks; }
};

// Keeps one timed sequence alive (a frame wait, then a seconds wait) and asks for a delayed call of
// itself each frame.
class Scheduled : public eng::Behaviour {
public:
    int calls = 0, steps = 0;
    void Start() override { StartSequence(Loop()); }
    void Update() override { Invoke("Call", 0); }
    void Call() { ++calls; }
    static void Bind(eng::TypeBuilder<Scheduled>& t) { t.method("Call", &Scheduled::Call); }

private:
    eng::Sequence Loop() {
        for (;;) {
            ++steps;
            co_await eng::NextFrame{};
            co_await eng::WaitSeconds{0.01f};
        }
    }
};

void Register() {
    eng::RegisterCoreTypes();
    eng::Registry::Get().Add<Mover, eng::Behaviour>("BenchMover");
    eng::Registry::Get().Add<Counter, eng::Behaviour>("BenchCounter");
    eng::Registry::Get().Add<Scheduled, eng::Behaviour>("BenchScheduled");
    eng::Prefs::UseMemory();
}

// One frame of 1,000 objects carrying two behaviours each (one Update, one LateUpdate).
void BM_Frame1000Objects(benchmark::State& state) {
    Register();
    eng::World world;
    for (int i = 0; i < 1000; ++i) {
        auto& o = eng::SceneObject::Create("o" + std::to_string(i));
        o.AddComponent<Mover>();
        o.AddComponent<Counter>();
    }
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    state.counters["ns_per_callback"] = benchmark::Counter(
        2000.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// One frame of 1,000 behaviours that each keep a timed sequence running and request a delayed call
// every frame: the cost of the sequence and delayed-call phases.
void BM_Schedulers1000(benchmark::State& state) {
    Register();
    eng::World world;
    for (int i = 0; i < 1000; ++i)
        eng::SceneObject::Create("s" + std::to_string(i)).AddComponent<Scheduled>();
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
}
BENCHMARK(BM_Schedulers1000)->Unit(benchmark::kMicrosecond);

nlohmann::json TreeJson(int count) {
    // A root with `count - 1` descendants in a few levels, each with a behaviour and fields.
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    int made = 1;
    for (int g = 0; made < count; ++g) {
        nlohmann::json group = {
            {"name", "G" + std::to_string(g)}, {"p", {0, 0, g}}, {"children", nlohmann::json::array()}};
        ++made;
        for (int i = 0; i < 9 && made < count; ++i, ++made)
            group["children"].push_back({{"name", "L" + std::to_string(i)},
                                         {"p", {i, 0, 0}},
                                         {"components", {{{"type", "BenchMover"}, {"speed", i}}}}});
        root["children"].push_back(group);
    }
    return root;
}

// Instantiate and destroy a 50-object template (one frame for the destruction to happen).
void BM_InstantiateDestroy50(benchmark::State& state) {
    Register();
    eng::World world;
    eng::SceneObject& proto = eng::SceneFile::BuildTemplate(TreeJson(50), "bench.json");
    for (auto _ : state) {
        eng::SceneObject& copy = world.Instantiate(proto);
        world.Destroy(copy);
        world.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_InstantiateDestroy50)->Unit(benchmark::kMicrosecond);

// Build and wake a 500-object scene from parsed JSON (what a scene reload costs after the file read).
void BM_LoadScene500(benchmark::State& state) {
    Register();
    eng::World world;
    nlohmann::json scene = {{"objects", {TreeJson(500)}}};
    std::string text = scene.dump();
    for (auto _ : state) {
        eng::SceneFile::BuildScene(eng::SceneFile::Parse(text, "bench.json"), "bench.json", world);
        state.PauseTiming();
        for (eng::SceneObject* o : world.AllObjects())
            if (!o->transform().parent()) world.Destroy(*o);
        world.Frame(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

}  // namespace
