#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EngineSystem.h"

namespace app {

/// What the executable needs from the game: its types, its systems, its first scene and what the
/// closing summary of a headless run reports.
struct GameSetup {
    /// Registers every component type of the engine and the game (once per process).
    static void RegisterTypes();
    /// The engine systems a world needs (physics, animation...), added to the current World.
    static std::vector<std::unique_ptr<eng::EngineSystem>> CreateSystems();
    /// The scene a run starts with when --scene is not given.
    static std::string FirstScene();
    /// Game-specific fields of the closing summary.
    static nlohmann::json Summary();
    /// The UI dump of the current world (eng::UiDump) with the game's state beside it ("state").
    static nlohmann::json UiDump();
};

}  // namespace app
