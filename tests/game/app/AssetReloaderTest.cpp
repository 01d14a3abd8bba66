// The live reload behind --watch: a changed asset file restarts the scene with it; a file that does not
// load leaves the scene running and its error on screen until it is fixed; the store is not written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/render/TextMesh.h"
#include "game/app/AssetReloader.h"
#include "game/ui/ExceptionHandler.h"
#include "tests/game/gameplay/GameWorld.h"

namespace fs = std::filesystem;

namespace {

std::string SlurpFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LiveReload : public gametest::GameWorld {
protected:
    LiveReload() {
        root_ = fs::temp_directory_path() / ("sr-live-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(SR_ASSETS_DIR, root_ / "assets", fs::copy_options::recursive);
        eng::Resources::SetRoot(Root());
        std::ofstream(root_ / "prefs.json") << R"({"Level": 3, "LevelZero": 1})";
        eng::Prefs::UseFile((root_ / "prefs.json").string());
        observer_ = eng::Events::AddObserver([this](std::string_view type, const nlohmann::json& fields) {
            if (type == "reload") reloads.push_back(fields);
            if (type == "scene_load") ++sceneLoads;
        });
        game::ExceptionHandler::Pinned.clear();
    }
    ~LiveReload() override {
        eng::Events::RemoveObserver(observer_);
        game::ExceptionHandler::Pinned.clear();
        eng::Prefs::UseMemory();
        fs::remove_all(root_);
    }
    std::string Root() const { return (root_ / "assets").string(); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / "assets" / rel).parent_path());
        std::ofstream(root_ / "assets" / rel, std::ios::binary) << text;
    }
    std::string Read(const std::string& rel) const { return SlurpFile(root_ / "assets" / rel); }
    // Polls and plays frames until a reload event comes (at most two seconds of wall time).
    bool FramesUntilReload(app::AssetReloader& reloader) {
        const size_t before = reloads.size();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (reloads.size() == before && std::chrono::steady_clock::now() < end) {
            reloader.Poll();
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return reloads.size() > before;
    }
    std::vector<eng::Color> TitleColours() const {
        std::vector<eng::Color> colours;
        for (auto* t : world.FindObjectsOfType<eng::TextMesh>(true))
            if (t->gameObject().name() == "Title") colours.push_back(t->color);
        return colours;
    }

    fs::path root_;
    std::vector<nlohmann::json> reloads;
    int sceneLoads = 0;
    int observer_ = 0;
};

}  // namespace

TEST_F(LiveReload, AChangedTemplateRestartsTheSceneWithTheNewValueAndTheStoreUntouched) {
    for (auto mode : {eng::FileWatcher::Mode::Native, eng::FileWatcher::Mode::Poll}) {
        world.LoadSceneNow("Main");
        Frames(3);
        ASSERT_FALSE(TitleColours().empty()) << "the level's gates are built";
        const int level = game::GameController::Level;
        const std::string store = SlurpFile(root_ / "prefs.json");
        const auto storeTime = fs::last_write_time(root_ / "prefs.json");
        app::AssetReloader reloader(world, Root(), mode);
        ASSERT_TRUE(reloader.ok()) << reloader.error();
        EXPECT_EQ(reloader.native(), mode == eng::FileWatcher::Mode::Native);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(20));  // a later modification time for the poller

        const eng::Color yellow{1, 1, 0, 1};
        std::string gate = Read("templates/Collectable/Gate.json");
        // The title's colour: the first white after the node named "Title".
        const std::string white = R"("color": [1, 1, 1])";
        const size_t at = gate.find(white, gate.find(R"("name": "Title")"));
        ASSERT_NE(at, std::string::npos);
        gate.replace(at, white.size(), R"("color": [1, 1, 0])");
        Write("templates/Collectable/Gate.json", gate);
        ASSERT_TRUE(FramesUntilReload(reloader));
        EXPECT_EQ(reloads.back()["file"], "templates/Collectable/Gate.json");
        EXPECT_EQ(reloads.back()["status"], "restarted");
        EXPECT_EQ(reloads.back()["scene"], "Main");
        Frames(3);
        const std::vector<eng::Color> titles = TitleColours();
        ASSERT_FALSE(titles.empty());
        EXPECT_TRUE(std::any_of(titles.begin(), titles.end(), [&](eng::Color c) { return c == yellow; }))
            << "the restarted level's gate titles take the template's new colour";
        EXPECT_EQ(game::GameController::Level, level) << "the scene starts again at the same level";
        EXPECT_EQ(SlurpFile(root_ / "prefs.json"), store);
        EXPECT_EQ(fs::last_write_time(root_ / "prefs.json"), storeTime) << "a reload writes no store";
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Back to white for the next mode.
        Write("templates/Collectable/Gate.json",
              SlurpFile(fs::path(SR_ASSETS_DIR) / "templates/Collectable/Gate.json"));
        ASSERT_TRUE(FramesUntilReload(reloader));
    }
}

// One row per kind of asset file: what breaks it. The running scene stays as it was with the loader's
// error held on screen; the file fixed, the scene starts again and the error goes.
TEST_F(LiveReload, AFileThatNoLongerLoadsKeepsTheSceneAndShowsTheErrorUntilFixed) {
    struct Row {
        const char* file;
        const char* broken;
        const char* errorSays;
    };
    const Row rows[] = {
        {"scenes/Main.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})",
         "NoSuchType"},
        {"templates/Collectable/Gate.json", "{ \"name\": \"Gate\", ", "Gate.json:1"},
        {"templates/Collectable/Gate.json", R"({"name": "Gate", "p": "up"})", "Gate.json"},
        {"anims/girl/Idle.json", R"({"tracks": 5})", "Idle.json"},
        {"anims/girl/Girl.json", R"({"parameters": [{"name": 3}]})", "Girl.json"},
        {"levels/Plan.json", "[1, 2", "Plan.json:1"},
        {"levels/Plan.json", R"({"levels": "every one"})", "Plan.json"},
        {"materials/Tiles/RoadA.json", "{", "RoadA.json"},
        {"textures/Checker.png", "not a picture", "Checker.png"},
    };
    world.LoadSceneNow("Main");
    Frames(3);
    app::AssetReloader reloader(world, Root());
    ASSERT_TRUE(reloader.ok()) << reloader.error();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const fs::path original = fs::path(SR_ASSETS_DIR) / row.file;
        const std::string good = fs::exists(original) ? SlurpFile(original) : "{\"levels\": []}";
        const int loadsBefore = sceneLoads;
        auto* controller = world.FindObjectOfType<game::GameController>();
        ASSERT_NE(controller, nullptr);
        Write(row.file, row.broken);
        ASSERT_TRUE(FramesUntilReload(reloader));
        const nlohmann::json refused = reloads.back();
        EXPECT_EQ(refused["file"], row.file);
        EXPECT_EQ(refused["status"], "refused");
        const std::string error = refused.value("error", "");
        EXPECT_NE(error.find(row.errorSays), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(game::ExceptionHandler::Pinned, "Error: " + error);
        EXPECT_EQ(reloader.failure(), error);
        Frames(30);
        reloader.Poll();
        EXPECT_EQ(sceneLoads, loadsBefore) << "the running scene goes on";
        EXPECT_EQ(world.FindObjectOfType<game::GameController>(), controller) << "with the same objects";
        EXPECT_EQ(game::ExceptionHandler::Pinned, "Error: " + error) << "held until the file is fixed";

        Write(row.file, good);
        ASSERT_TRUE(FramesUntilReload(reloader));
        EXPECT_EQ(reloads.back()["status"], "restarted");
        EXPECT_TRUE(game::ExceptionHandler::Pinned.empty());
        Frames(2);
        EXPECT_EQ(sceneLoads, loadsBefore + 1);
        errors.clear();
    }
}

TEST(LiveReloadKinds, FilesOfNoAssetKindAreLetBe) {
    for (const char* file :
         {"templates/.Gate.json.swp", "templates/Gate.json~", "notes.txt", "scenes/Main.bak"})
        EXPECT_FALSE(app::AssetReloader::IsAsset(file)) << file;
    for (const char* file : {"scenes/Main.json", "templates/UI/Canvas.json", "anims/girl/Idle.json",
                             "levels/Plan.json", "materials/Tiles/RoadA.json", "textures/Checker.png"})
        EXPECT_TRUE(app::AssetReloader::IsAsset(file)) << file;
}

TEST_F(LiveReload, AnEditorsSaveInStepsIsSeenWhole) {
    world.LoadSceneNow("Main");
    Frames(2);
    app::AssetReloader reloader(world, Root());
    ASSERT_TRUE(reloader.ok()) << reloader.error();
    // As some editors save: the old file moved aside, a frame goes by, then the new one written.
    const std::string gate = Read("templates/Collectable/Gate.json");
    fs::rename(root_ / "assets/templates/Collectable/Gate.json",
               root_ / "assets/templates/Collectable/Gate.json~");
    reloader.Poll();
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Write("templates/Collectable/Gate.json", gate);
    ASSERT_TRUE(FramesUntilReload(reloader));
    ASSERT_EQ(reloads.size(), 1u) << reloads.front().dump();
    EXPECT_EQ(reloads[0]["status"], "restarted");
    EXPECT_TRUE(game::ExceptionHandler::Pinned.empty());
}
