// Animators and particles at the game's sizes: 100 characters of 15 bones, 2,000 colliding particles.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// A clip that moves all 15 bones of a chain "B0/B1/.../B14": rotation on each, position on every third.
std::string FifteenBoneClip() {
    std::string s = R"({"length": 1, "loop": true, "tracks": [)";
    std::string path;
    for (int i = 0; i < 15; ++i) {
        // The path is cumulative, since a track names its bone by the whole chain from the top:
        // "B0", then "B0/B1", then "B0/B1/B2". These names must match the objects the benchmark
        // creates, or the tracks have no bones to move.
        path += (i ? "/" : "") + std::string("B") + std::to_string(i);
        s +=
            (i ? "," : "") + std::string(R"({"bone": ")") + path +
            R"(", "interpolation": "smooth", "rotation": [[0, 0, 0, 0], [0.25, 20, 5, 0], [0.5, 0, 10, 5], [0.75, -20, 5, 0], [1, 0, 0, 0]])";
        // Bones 0, 3, 6, 9 and 12 get this second curve, so the clip has 15 rotation curves and 5
        // position curves.
        if (i % 3 == 0) s += R"(, "position": [[0, 0, 0.1, 0], [0.5, 0, 0.15, 0], [1, 0, 0.1, 0]])";
        s += "}";
    }
    return s + "]}";
}

void BM_Animators_100x15Bones(benchmark::State& state) {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "sr-anim-bench";
    std::filesystem::create_directories(root / "anims/bench");
    // The temporary stream closes at the end of the statement, so the clip is fully written before
    // an animator asks for it.
    std::ofstream(root / "anims/bench/clip.json") << FifteenBoneClip();
    std::ofstream(root / "anims/bench/controller.json")
        << R"({"parameters": [{"name": "Mode", "type": "int"}], "states": [{"name": "A", "clip": "bench/clip"},
              {"name": "B", "clip": "bench/clip", "speed": 1.3}],
              "transitions": [{"from": "A", "to": "B", "when": [["Mode", "==", 1]], "duration": 0.2}]})";
    // The resource root is shared by the whole process, so it is kept here and put back after the
    // world is gone.
    std::string oldRoot = eng::Resources::Root();
    eng::Resources::SetRoot(root.string());
    {
        // The inner block destroys the world and the animation system before the root changes back
        // and the files are deleted.
        eng::World world;
        eng::RegisterCoreTypes();
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        eng::AnimationSystem anim;
        for (int c = 0; c < 100; ++c) {
            eng::SceneObject& character = world.CreateObject("Character");
            eng::Transform* parent = &character.transform();
            for (int b = 0; b < 15; ++b) {
                eng::SceneObject& bone = world.CreateObject("B" + std::to_string(b), parent);
                bone.transform().localPosition({0, 0.1f, 0});
                // Each bone becomes the parent of the next, giving one chain 15 deep under the
                // character, as the clip's paths expect.
                parent = &bone.transform();
            }
            auto& a = character.AddComponent<eng::Animator>();
            a.controllerPath("bench/controller");
            // Odd characters meet the A to B condition and blend for 0.2 s, about 12 frames, then
            // stay in B at speed 1.3. Even ones stay in A.
            if (c % 2) a.SetInteger("Mode", 1);
        }
        // One untimed frame keeps first-frame work out of the measurement.
        anim.LateFrame(1.0f / 60);
        for (auto _ : state) anim.LateFrame(1.0f / 60);
        state.counters["bones"] = 1500;
    }
    eng::Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_Animators_100x15Bones);

void BM_Particles_2000Colliding(benchmark::State& state) {
    eng::World world;
    eng::RegisterCoreTypes();
    eng::RegisterPhysicsTypes();
    eng::RegisterAnimTypes();
    eng::PhysicsWorld physics;
    eng::AnimationSystem anim;
    // Some of the level around the emitter: floor tiles and the runner's box ahead.
    for (int i = 0; i < 50; ++i) {
        eng::SceneObject& tile = world.CreateObject("Tile");
        // Tiles 4 long at a spacing of 4 meet edge to edge, with centres from z = -20 to 176 and
        // their tops at y = 0.
        tile.transform().position({0, -0.5f, i * 4.0f - 20});
        tile.AddComponent<eng::BoxCollider>().size({14, 1, 4});
    }
    eng::SceneObject& runner = world.CreateObject("Runner");
    runner.transform().position({0, 1, 12});
    runner.AddComponent<eng::BoxCollider>().size({1, 2, 1});
    eng::SceneObject& emitter = world.CreateObject("goodParticles");
    emitter.transform().position({0, 1, 0});
    auto& ps = emitter.AddComponent<eng::ParticleSystem>();
    ps.playOnAwake = false;
    ps.maxParticles = 2000;
    ps.startLifetime = 10;  // particles last; collisions and the cap keep the count at 2,000
    ps.startSpeed = 6;
    ps.coneAngle = 35;
    ps.gravityModifier = 0.3f;
    ps.collision = true;
    ps.sendCollisionMessages = true;
    // With no emission over time, Emit in the loop decides how many particles are added.
    ps.rateOverTime = 0;
    ps.Play();
    long frames = 0;
    double live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Tops the system up outside the timing: if 1,990 are left, 10 are added, so each timed
        // step starts from the full load.
        ps.Emit(2000 - ps.particleCount());
        state.ResumeTiming();
        ps.Simulate(1.0f / 60);
        // Counted before the next refill, so the average shows how many particles outlast a step.
        live += ps.particleCount();
        ++frames;
    }
    state.counters["live_after_step"] = live / double(frames);
}
BENCHMARK(BM_Particles_2000Colliding);

}  // namespace
