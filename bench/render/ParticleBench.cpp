// CPU cost of the particle pass of a frame: building the instance batch for 2,000 live particles in
// eight emitters (half additive) with size and colour curves over life, culling and back-to-front
// ordering included. No GL is involved: this is what the renderer does before the single upload.
#include <benchmark/benchmark.h>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderTypes.h"

namespace {

using namespace eng;

void BM_BuildParticleBatch2000(benchmark::State& state) {
    RegisterCoreTypes();
    RegisterAnimTypes();
    RegisterRenderTypes();
    Screen::SetSize(540, 960);
    World world;
    AnimationSystem animation;
    world.AddSystem(&animation);
    SceneObject& cam = SceneObject::Create("Cam");
    cam.transform().position({0, 6, -8});
    cam.transform().eulerAngles({25, 0, 0});
    Camera& camera = cam.AddComponent<Camera>();
    for (int i = 0; i < 8; ++i) {
        SceneObject& o = SceneObject::Create("Emitter");
        o.transform().position({float(i % 4) * 2 - 3, 0, float(i / 4) * 4});
        o.transform().eulerAngles({-90, 0, 0});
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.maxParticles = 250;
        ps.startLifetime = 100;  // none retire while measuring
        ps.startSpeed = 2;
        ps.additive = i % 2 == 1;
        ps.sizeOverLifetime = AnimationCurve({{0, 1}, {0.5f, 1.4f}, {1, 0.2f}});
        ps.colorOverLifetime =
            Gradient({{0, Color(1, 1, 1, 1)}, {0.7f, Color(1, 0.6f, 0.3f, 0.8f)}, {1, Color(1, 0, 0, 0)}});
        ps.Emit(250);
        ps.Simulate(0.5f);  // spread them out along their paths
    }
    ParticleBatch batch;
    batch.Build(camera);  // warm-up: the buffers grow once
    for (auto _ : state) {
        batch.Build(camera);
        benchmark::DoNotOptimize(batch.instances().data());
    }
    state.counters["particles"] = double(batch.stats().particles);
    state.counters["drawCalls"] = double(batch.stats().drawCalls);
    world.RemoveSystem(&animation);
}
BENCHMARK(BM_BuildParticleBatch2000)->Unit(benchmark::kMicrosecond);

}  // namespace
