#pragma once
// The game world of a headless run for the game's benchmarks: every type registered once (warnings
// kept off stderr), the store in memory, the random generator at seed 1, the bot's mode, and the
// physics and animation systems added to the world, and removed again when it goes.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameTypes.h"
#include "game/main/RunOptions.h"

namespace benchgame {

class HeadlessGame {
public:
    /// `autoplay`: the bot's mode ("good", "bad", "random"), or "" for no bot.
    explicit HeadlessGame(const char* autoplay) {
        static const bool registered = [] {
            game::RegisterAllTypes();
            eng::Log::SetStderrLevel(eng::LogLevel::Error);
            return true;
        }();
        (void)registered;
        eng::Prefs::UseMemory();
        eng::Random::InitState(1);
        game::RunOptions::autoplay = autoplay;
        game::RunOptions::headless = true;
        world.AddSystem(&physics);
        world.AddSystem(&animation);
    }
    ~HeadlessGame() {
        world.RemoveSystem(&physics);
        world.RemoveSystem(&animation);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem animation;
};

}  // namespace benchgame
