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
    /// The game's name for the player: the window's title.
    static constexpr const char* kTitle = "Spotlight Run";
    /// The game's data folder ($XDG_DATA_HOME/spotlight-run, else ~/.local/share/spotlight-run) and,
    /// in a browser, the prefix of its local-storage key.
    static constexpr const char* kDataFolder = "spotlight-run";
    /// The environment variable that may name the preference file instead.
    static constexpr const char* kPrefsVariable = "SPOTLIGHT_PREFS";
    /// The environment variable that may name the assets folder instead of the build's (--assets wins).
    static constexpr const char* kAssetsVariable = "SPOTLIGHT_ASSETS";

    /// Tells the engine whose store it keeps (Prefs::SetApplication) and where the assets are when
    /// $SPOTLIGHT_ASSETS says; the first call of the executable.
    static void NameApplication();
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
