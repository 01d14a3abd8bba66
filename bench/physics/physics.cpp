// The physics step at the size of a built level: one runner among 600 static colliders and 300 triggers.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Counts heap allocations so the benchmark can show that a warmed-up step allocates nothing. The
// replaced pair (malloc / free) matches, but GCC cannot see through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Counts the trigger notices it hears (a pickup, a gate, the runner's rules).
class TriggerCounter : public eng::Behaviour {
public:
    long notices = 0;
    void OnTriggerEnter(eng::Collider&) override { ++notices; }
    void OnTriggerExit(eng::Collider&) override { ++notices; }
    void OnParticleCollision(eng::SceneObject&) override { ++notices; }
};

// A behaviour with no trigger callbacks, as most of an object's components are.
class Bystander : public eng::Behaviour {};

struct Level {
    eng::World world;
    eng::PhysicsWorld physics;
    eng::Rigidbody* runner = nullptr;

    explicit Level(bool listeners = false) {
        eng::RegisterCoreTypes();
        eng::RegisterPhysicsTypes();
        eng::Registry::Get().Add<TriggerCounter, eng::Behaviour>("BenchTriggerCounter");
        eng::Registry::Get().Add<Bystander, eng::Behaviour>("BenchBystander");
        world.AddSystem(&physics);
        eng::SceneObject& level = world.CreateObject("Level");
        // 600 solid colliders along a 600-unit track: 150 floor tiles, 450 walls and props.
        for (int i = 0; i < 150; ++i) {
            eng::SceneObject& tile = world.CreateObject("Tile", &level.transform());
            tile.transform().localPosition({0, -0.5f, i * 4.0f});
            tile.AddComponent<eng::BoxCollider>().size({14, 1, 4});
        }
        for (int i = 0; i < 450; ++i) {
            eng::SceneObject& prop = world.CreateObject("Prop", &level.transform());
            float side = (i % 2 ? 1.0f : -1.0f) * (8 + float(i % 5));
            prop.transform().localPosition({side, 1, i * 1.33f});
            prop.AddComponent<eng::BoxCollider>().size({1, 2, 1});
        }
        // 300 triggers on the track: pickups, gates, zones.
        for (int i = 0; i < 300; ++i) {
            eng::SceneObject& t = world.CreateObject("Pickup", &level.transform());
            t.transform().localPosition({float(i % 7) * 2 - 6, 1, i * 2.0f});
            auto& s = t.AddComponent<eng::SphereCollider>();
            s.isTrigger(true);
            s.radius(0.6f);
            if (listeners) AddListeners(t);
        }
        eng::SceneObject& r = world.CreateObject("Runner");
        r.transform().position({0, 0.9f, 0});
        auto& c = r.AddComponent<eng::CapsuleCollider>();
        c.radius(0.4f);
        c.height(1.8f);
        runner = &r.AddComponent<eng::Rigidbody>();
        if (listeners) AddListeners(r);
    }

    static void AddListeners(eng::SceneObject& o) {
        o.AddComponent<Bystander>();
        o.AddComponent<Bystander>();
        o.AddComponent<TriggerCounter>();
    }

    void Step() {
        eng::Vector3 p = runner->position();
        if (p.z > 590) runner->transform().position({0, 0.9f, 0});
        runner->velocity({runner->velocity().x, runner->velocity().y, 10});
        physics.Step(0.02f);
    }
};

void BM_PhysicsStep_Level(benchmark::State& state) {
    Level level;
    for (int i = 0; i < 200; ++i) level.Step();  // warm up: buffers reach their working size
    long before = g_allocations.load();
    long steps = 0;
    for (auto _ : state) {
        level.Step();
        ++steps;
    }
    state.counters["allocs_per_step"] = double(g_allocations.load() - before) / double(steps);
    state.counters["colliders"] = double(level.physics.colliderCount());
}
BENCHMARK(BM_PhysicsStep_Level);

// The same step where the runner and every trigger carry behaviours that hear the notices.
void BM_PhysicsStep_LevelWithListeners(benchmark::State& state) {
    Level level(true);
    for (int i = 0; i < 200; ++i) level.Step();
    long before = g_allocations.load();
    long steps = 0;
    for (auto _ : state) {
        level.Step();
        ++steps;
    }
    state.counters["allocs_per_step"] = double(g_allocations.load() - before) / double(steps);
}
BENCHMARK(BM_PhysicsStep_LevelWithListeners);

// One particle-hit notice between two objects that carry a collider, a body, two bystanders and a
// listener each: the cost of finding and calling the behaviours told of a contact.
void BM_ContactNotice(benchmark::State& state) {
    Level level;
    eng::SceneObject& emitter = level.world.CreateObject("Emitter");
    Level::AddListeners(emitter);
    eng::SceneObject& target = level.world.CreateObject("Target");
    auto& hit = target.AddComponent<eng::BoxCollider>();
    target.AddComponent<eng::Rigidbody>().useGravity(false);
    Level::AddListeners(target);
    for (auto _ : state) eng::PhysicsWorld::SendParticleCollision(emitter, hit);
    benchmark::DoNotOptimize(target.GetComponent<TriggerCounter>()->notices);
}
BENCHMARK(BM_ContactNotice);

void BM_Raycast_Level(benchmark::State& state) {
    Level level;
    level.Step();
    float z = 0;
    for (auto _ : state) {
        eng::RaycastHit hit;
        benchmark::DoNotOptimize(eng::Physics::Raycast({0, 1, z}, {0, 0, 1}, hit, 50));
        z = z > 500 ? 0 : z + 1.7f;
    }
}
BENCHMARK(BM_Raycast_Level);

}  // namespace
