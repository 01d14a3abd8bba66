#pragma once
// A fresh engine with physics, animation and every game type registered, for gameplay tests that build
// real objects and templates. Each test gets its own World; game statics are reset to a run's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/main/GameController.h"

namespace gametest {

inline void RegisterAll() {
    game::RegisterAllTypes();
}

class GameWorld : public ::testing::Test {
protected:
    GameWorld() {
        RegisterAll();
        eng::Resources::SetRoot(SR_ASSETS_DIR);
        world.AddSystem(&physics);
        world.AddSystem(&animation);
        eng::Input::Reset();
        eng::Screen::SetSize(1000, 1800);
        eng::Prefs::UseMemory();
        eng::Prefs::DeleteAll();
        game::GameController::State = game::GameState::Starting;
        game::GameController::Followers = 0;
        game::GameController::Crowd = true;
        logId = eng::Log::AddListener([this](eng::LogLevel level, std::string_view m) {
            if (level == eng::LogLevel::Error || level == eng::LogLevel::Exception) errors.emplace_back(m);
        });
    }
    ~GameWorld() override { eng::Log::RemoveListener(logId); }

    /// Runs n frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
    }
    /// Runs frames until `seconds` of game time have passed.
    void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem animation;
    std::vector<std::string> errors;
    int logId = 0;
};

}  // namespace gametest
