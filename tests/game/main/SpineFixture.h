#pragma once
// A fresh world with every engine and game type registered, an in-memory store, the analytics
// stand-in started without files, and the event stream captured.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Anim.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/main/GameController.h"
#include "game/main/RunOptions.h"
#include "game/platform/Analytics.h"

namespace spinetest {

inline void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    game::RegisterAllTypes();
}

class SpineTest : public ::testing::Test {
protected:
    SpineTest() {
        RegisterAll();
        eng::Resources::SetRoot(SR_ASSETS_DIR);
        eng::Prefs::UseMemory();
        eng::Input::Reset();
        eng::Time::timeScale(1);
        game::RunOptions::remoteConfigFile.clear();
        game::Analytics::UseFile("");
        game::Analytics::Reset();
        game::GameController::State = game::GameState::Starting;
        game::GameController::Followers = 0;
        game::GameController::Score = 0;
        game::GameController::Level = 1;
        game::GameController::IsVibration = true;
        game::GameController::PlayerName = "Player";
        eng::Events::SetSink(
            [this](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
        // Scene loads by name build nothing but record the name (the replay and the boot hand-over).
        world.SetSceneBuilder([this](const std::string& name) { loadedScenes.push_back(name); });
    }
    ~SpineTest() override { eng::Events::ClearSink(); }

    /// Runs n frames of dt seconds.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    /// A press (down on this frame, up on the next).
    void Tap() {
        eng::Input::InjectPointer(true, {100, 100});
        world.Frame(1.0f / 60);
        eng::Input::InjectPointer(false, {100, 100});
        world.Frame(1.0f / 60);
    }
    /// Events of one type, in order.
    std::vector<nlohmann::json> Of(const std::string& type) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events)
            if (e["type"] == type) out.push_back(e);
        return out;
    }
    /// "Start level_00001"-style lines of the analytics events.
    std::vector<std::string> Progression() const {
        std::vector<std::string> out;
        for (const auto& e : Of("analytics")) {
            std::string s = e["status"].get<std::string>() + " " + e["name"].get<std::string>();
            if (e.contains("score")) s += " " + std::to_string(e["score"].get<int>());
            out.push_back(s);
        }
        return out;
    }

    eng::World world;
    std::vector<nlohmann::json> events;
    std::vector<std::string> loadedScenes;
};

}  // namespace spinetest
