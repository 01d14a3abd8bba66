// The engine's overhead on a fixed, engine-neutral workload, so it can be set beside another engine's
// run of the same scene (docs/performance.md): N objects, each a holder with two children that carry
// one per-frame behaviour each (one turns its object about y at 30 degrees a second, one bobs its y on
// a sine), 600 static boxes, 300 trigger boxes and one body running at 10 units a second through them,
// counting the triggers it enters. 3,600 frames at a fixed 60 frames a second, with one physics step in
// each (the peer's physics rate).
//
//   ./build-bench/bench/bench_engine_workload
//
// BM_Workload/N is the whole frame as a game's headless run pays it: `NullBackend::Frame` (the world's
// frame with its physics and UI systems, then the audio service's update and the debug lines' end of
// frame). BM_WorldFrame/N is `World::Frame` alone, without the backend's share; BM_BehaviourCalls/N
// only the behaviours' phase (per call: dispatch plus the work); BM_BareDispatch/N the same number
// of calls to behaviours whose Update does nothing. BM_WorkloadMixedRates/N is BM_Workload with each
// spinner at its own rate (30 to 126 degrees a second), as a game's objects rarely share one: the
// rotation's sine and cosine are then worked out for every object.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/NullBackend.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kFrames = 3600;
constexpr float kFrameDelta = 1.0f / 60;
constexpr int kStatics = 600;
constexpr int kTriggers = 300;

// Turns its object about y at `speed` degrees a second.
class Spinner : public eng::Behaviour {
public:
    float speed = 30;
    void Update() override { transform().Rotate(eng::Vector3::up(), speed * eng::Time::deltaTime()); }
};

// Moves its object's y on a sine of its own clock.
class Bobber : public eng::Behaviour {
public:
    float t = 0;
    void Update() override {
        t += eng::Time::deltaTime();
        eng::Vector3 p = transform().localPosition();
        p.y = std::sin(t) * 0.1f;
        transform().localPosition(p);
    }
};

// A per-frame behaviour with no work: what the dispatch alone costs.
class Idle : public eng::Behaviour {
public:
    void Update() override {}
};

// Forward at 10 units a second on the fixed step, sideways on a sine; counts the triggers it enters.
class Runner : public eng::Behaviour {
public:
    long hits = 0;
    float t = 0;
    eng::Rigidbody* body = nullptr;
    void FixedUpdate() override {
        t += eng::Time::deltaTime();
        body->velocity({std::sin(t) * 3.0f, -9.8f * eng::Time::deltaTime(), 10.0f});
    }
    void OnTriggerEnter(eng::Collider&) override { ++hits; }
};

void RegisterOnce() {
    static bool done = [] {
        eng::RegisterCoreTypes();
        eng::RegisterPhysicsTypes();
        eng::Registry::Get().Add<Spinner, eng::Behaviour>("WorkloadSpinner");
        eng::Registry::Get().Add<Bobber, eng::Behaviour>("WorkloadBobber");
        eng::Registry::Get().Add<Idle, eng::Behaviour>("WorkloadIdle");
        eng::Registry::Get().Add<Runner, eng::Behaviour>("WorkloadRunner");
        eng::Prefs::UseMemory();
        return true;
    }();
    (void)done;
}

// The workload's scene in a world of its own, with the systems a game world has, run by the headless
// backend (which brings the UI system and the audio service's null device, as in the game).
struct Workload {
    eng::World world;
    eng::PhysicsWorld physics;
    std::unique_ptr<eng::NullBackend> backend;
    Runner* runner = nullptr;

    // withLevel: the static boxes, the triggers and the runner; idle: behaviours without work.
    // mixedRates: each spinner at its own rate instead of all at 30 degrees a second.
    Workload(int objects, bool withLevel, bool idle = false, bool mixedRates = false) {
        RegisterOnce();
        // One physics step a frame, as the peer's (Godot 3 steps its physics at 60 Hz by default).
        world.clock().fixedDeltaTime = kFrameDelta;
        world.AddSystem(&physics);
        backend = std::make_unique<eng::NullBackend>(540, 960, kFrameDelta);
        for (int i = 0; i < objects; ++i) AddHolder(i, idle, mixedRates);
        if (withLevel) AddLevel();
    }
    ~Workload() {
        backend.reset();
        world.RemoveSystem(&physics);
    }

    void AddHolder(int i, bool idle, bool mixedRates) {
        eng::SceneObject& holder = world.CreateObject("Holder");
        holder.transform().localPosition({float(i % 20 - 10), 0, float(i / 20) * 2.0f});
        eng::SceneObject& a = world.CreateObject("A", &holder.transform());
        eng::SceneObject& b = world.CreateObject("B", &holder.transform());
        if (idle) {
            a.AddComponent<Idle>();
            b.AddComponent<Idle>();
        } else {
            Spinner& spinner = a.AddComponent<Spinner>();
            if (mixedRates) spinner.speed = 30.0f + float(i % 97);
            b.AddComponent<Bobber>();
        }
    }

    void AddLevel() {
        for (int i = 0; i < kStatics; ++i) {
            eng::SceneObject& box = world.CreateObject("Static");
            box.transform().localPosition({float(i % 3) * 5 - 5, i % 3 == 1 ? -1.0f : 1.0f, i * 0.5f});
            box.AddComponent<eng::BoxCollider>().size({1, 1, 1});
        }
        for (int i = 0; i < kTriggers; ++i) {
            eng::SceneObject& area = world.CreateObject("Trigger");
            area.transform().localPosition({float(i % 5 - 2), 1, float(i)});
            auto& box = area.AddComponent<eng::BoxCollider>();
            box.size({2, 2, 0.4f});
            box.isTrigger(true);
        }
        eng::SceneObject& r = world.CreateObject("Runner");
        r.transform().localPosition({0, 1, 0});
        auto& capsule = r.AddComponent<eng::CapsuleCollider>();
        capsule.radius(0.4f);
        capsule.height(1.8f);
        auto& body = r.AddComponent<eng::Rigidbody>();
        body.useGravity(false);
        runner = &r.AddComponent<Runner>();
        runner->body = &body;
    }

    // Frames as the game's headless runner runs them.
    void Run(int frames) {
        for (int f = 0; f < frames; ++f) backend->Frame();
    }
    // The world's frames alone.
    void RunWorld(int frames) {
        for (int f = 0; f < frames; ++f) world.Frame(kFrameDelta);
    }
};

// Time per frame and per behaviour call (the two behaviours of each object), shown as seconds with
// their SI prefix: "frame=17.4us", "call=8.7ns".
void ReportPerFrame(benchmark::State& state, int objects) {
    const double frames = double(kFrames) * double(state.iterations());
    state.counters["frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (objects > 0)
        state.counters["call"] = benchmark::Counter(
            frames * 2.0 * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The whole workload: a fresh scene per iteration, its 3,600 frames timed.
void RunWorkload(benchmark::State& state, bool throughBackend, bool mixedRates = false) {
    const int objects = int(state.range(0));
    long hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Workload>(objects, true, false, mixedRates);
        state.ResumeTiming();
        if (throughBackend)
            w->Run(kFrames);
        else
            w->RunWorld(kFrames);
        state.PauseTiming();
        hits = w->runner->hits;
        w.reset();
        state.ResumeTiming();
    }
    ReportPerFrame(state, objects);
    state.counters["hits"] = double(hits);
}

void BM_Workload(benchmark::State& state) {
    RunWorkload(state, true);
}
BENCHMARK(BM_Workload)->Arg(0)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_WorkloadMixedRates(benchmark::State& state) {
    RunWorkload(state, true, true);
}
BENCHMARK(BM_WorkloadMixedRates)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WorldFrame(benchmark::State& state) {
    RunWorkload(state, false);
}
BENCHMARK(BM_WorldFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// Only the behaviours (no level): the cost of a call with its work.
void BM_BehaviourCalls(benchmark::State& state) {
    const int objects = int(state.range(0));
    Workload w(objects, false);
    w.RunWorld(2);
    for (auto _ : state) w.RunWorld(kFrames);
    ReportPerFrame(state, objects);
}
BENCHMARK(BM_BehaviourCalls)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The same number of calls into behaviours that do nothing: the dispatch alone.
void BM_BareDispatch(benchmark::State& state) {
    const int objects = int(state.range(0));
    Workload w(objects, false, true);
    w.RunWorld(2);
    for (auto _ : state) w.RunWorld(kFrames);
    ReportPerFrame(state, objects);
}
BENCHMARK(BM_BareDispatch)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
