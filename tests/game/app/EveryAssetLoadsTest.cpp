// Every scene and every template under assets/ loads without an error or a warning (and so does the
// level plan under assets/levels, once there is one): a broken or stale file fails here, named, instead
// of when a player or a test first reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/demo/Demo.h"
#include "tests/game/gameplay/GameWorld.h"

namespace {

namespace fs = std::filesystem;

// The resource paths of the .json files below assets/<folder> ("Crowd/Fan" for templates/Crowd/Fan.json),
// in a stable order.
std::vector<std::string> AssetPaths(const std::string& folder) {
    std::vector<std::string> out;
    const fs::path base = fs::path(SR_ASSETS_DIR) / folder;
    if (!fs::exists(base)) return out;
    for (const auto& e : fs::recursive_directory_iterator(base))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(fs::relative(e.path(), base).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

class EveryAsset : public gametest::GameWorld {
protected:
    EveryAsset() {
        demo::RegisterDemoTypes();  // the executable's own scene "Demo"
        warningsId = eng::Log::AddListener([this](eng::LogLevel level, std::string_view m) {
            if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    ~EveryAsset() override { eng::Log::RemoveListener(warningsId); }

    // The complaints logged since the last call, each named after the asset that caused them.
    void ExpectQuiet(const std::string& asset) {
        for (const std::string& e : errors) ADD_FAILURE() << asset << ": error: " << e;
        for (const std::string& w : warnings) ADD_FAILURE() << asset << ": warning: " << w;
        errors.clear();
        warnings.clear();
    }

    std::vector<std::string> warnings;
    int warningsId = 0;
};

}  // namespace

TEST_F(EveryAsset, EveryTemplateBuildsAndWakesQuietly) {
    const std::vector<std::string> templates = AssetPaths("templates");
    ASSERT_GT(templates.size(), 50u) << "the templates were not found under " << SR_ASSETS_DIR;
    for (const std::string& path : templates) {
        try {
            // Built (types, fields, references, nested templates) and copied awake, as a spawner makes
            // one: the checks of content read by child index run when it wakes. No frame runs, since a
            // template's behaviours may rightly need their scene (a bot its HUD manager).
            world.Instantiate(eng::Resources::Require(path));
        } catch (const eng::SceneFileError& e) {
            ADD_FAILURE() << path << ": " << e.what();
        }
        ExpectQuiet("templates/" + path);
    }
}

TEST_F(EveryAsset, EverySceneLoadsAndRunsItsFirstFramesQuietly) {
    const std::vector<std::string> scenes = AssetPaths("scenes");
    ASSERT_GT(scenes.size(), 10u) << "the scenes were not found under " << SR_ASSETS_DIR;
    for (const std::string& scene : scenes) {
        // The render-sample program's scene: its SampleCounter type exists only in that program
        // (engine/platform/sample/RenderSample.cpp), which is the engine's, not the game's.
        if (scene == "RenderSample") continue;
        try {
            world.LoadSceneNow(scene);
            Frames(3);
        } catch (const eng::SceneFileError& e) {
            ADD_FAILURE() << scene << ": " << e.what();
        }
        ExpectQuiet("scenes/" + scene);
    }
}

TEST_F(EveryAsset, TheLevelPlanReadsQuietly) {
    for (const std::string& plan : AssetPaths("levels")) {
        try {
            eng::Resources::LoadJson("levels/" + plan + ".json");
        } catch (const eng::SceneFileError& e) {
            ADD_FAILURE() << plan << ": " << e.what();
        }
        ExpectQuiet("levels/" + plan);
    }
}
