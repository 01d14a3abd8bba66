// Content that lacks the children its rules read by fixed index is reported once when it loads; play
// then skips what is missing without a crash or a message per frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "game/level/LevelSpawner.h"
#include "tests/game/gameplay/GameWorld.h"

namespace fs = std::filesystem;

namespace {

// Collects only the warnings about missing children, so other warnings raised while loading do not
// disturb the counts.
class FixedChildren : public gametest::GameWorld {
protected:
    FixedChildren() {
        warningListener = eng::Log::AddListener([this](eng::LogLevel level, std::string_view m) {
            if (level == eng::LogLevel::Warning && m.find(" lacks the child at ") != std::string_view::npos)
                warnings.emplace_back(m);
        });
    }
    // The listener captures this fixture, so it has to be removed before the fixture's memory
    // goes; a later warning would otherwise write into a dead vector.
    ~FixedChildren() override { eng::Log::RemoveListener(warningListener); }
    void Load(const std::string& json) {
        eng::SceneFile::BuildScene(eng::SceneFile::Parse(json, "fixed.json"), "fixed.json", world);
    }
    std::vector<std::string> warnings;
    int warningListener = 0;
};

// One object carrying `type` with `children` empty children.
std::string Holder(const std::string& type, int children) {
    std::string kids;
    // The comma goes before each item but the first, which keeps the JSON valid: two children give
    // {"name": "C0"},{"name": "C1"}, and none give an empty array.
    for (int i = 0; i < children; ++i)
        kids += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) + "\"}";
    return R"({"objects": [{"name": "Holder", "components": [{"type": ")" + type + R"("}], "children": [)" +
           kids + "]}]}";
}

TEST_F(FixedChildren, EachBehaviourReportsTheChildrenItLacksOnceAtLoad) {
    // Each type is tried just below and exactly at the number of children it needs.
    // TextParentMoveMent reads up to index 4, so 3 children lack 3 and 4, 4 children lack only 4,
    // and 5 are enough.
    struct Case {
        std::string type;
        int children;
        std::string warning;  // "" when none is expected
    } cases[] = {
        {"TextParentMoveMent", 3, "/Holder lacks the child at 3, 4, read by TextParentMoveMent"},
        {"TextParentMoveMent", 4, "/Holder lacks the child at 4, read by TextParentMoveMent"},
        {"TextParentMoveMent", 5, ""},
        {"FollowersShow", 0, "/Holder lacks the child at 0, read by FollowersShow"},
        {"FollowersShow", 1, ""},
        {"CameraController", 0, "/Holder lacks the child at 0, read by CameraController"},
        {"CameraController", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " with " + std::to_string(c.children) + " children");
        // The list belongs to the fixture and would carry the previous case's warning into this
        // one.
        warnings.clear();
        Load(Holder(c.type, c.children));
        // Enough frames for a message repeated per frame to push the count above one.
        Frames(30);
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_EQ(warnings.size(), 1u) << "once, at load; nothing per frame";
            // rfind from position 0 is a prefix test. The added semicolon pins the end of the type
            // name, while the wording after it stays free.
            EXPECT_EQ(warnings[0].rfind(c.warning + ";", 0), 0u) << warnings[0];
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Every case names its object Holder, so the old one must be gone before the next loads.
        // The frame after the call lets the destruction take effect.
        eng::Destroy(*world.Find("Holder"));
        Frames(1);
    }
}

// A gate pair template without its bad gate: reported when the spawner loads its templates, and the
// level is still built and played.
TEST_F(FixedChildren, AGatePairWithoutItsSecondGateIsReportedWhenTheTemplatesLoad) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    // Leftovers under the same name are deleted before the copy.
    const fs::path root = fs::temp_directory_path() / ("sr-fixed-children-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The whole asset folder is copied because the level needs its other templates too; only the
    // one gate pair is then overwritten.
    fs::copy(SR_ASSETS_DIR, root, fs::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(root / "templates" / "Collectable" / "GateGroup-2.json") << R"({
        "name": "GateGroup 2", "tag": "Door",
        "children": [{"name": "Gates", "children": [{"name": "Good", "template": "Collectable/Gate"}]}]})";
    eng::Resources::SetRoot(root.string());
    game::LevelSpawner& spawner = eng::SceneObject::Create("Spawner").AddComponent<game::LevelSpawner>();
    spawner.Init();
    Frames(30);
    // The root goes back to the real assets before the copy is deleted, so that no later load
    // looks in a folder that is gone.
    eng::Resources::SetRoot(SR_ASSETS_DIR);
    fs::remove_all(root);
    ASSERT_EQ(warnings.size(), 1u);
    // In the path 0/1/0/0 the first 0 is Gates, which has only Good at index 0. The lookup already
    // fails at index 1, yet the whole path is reported.
    EXPECT_EQ(
        warnings[0],
        "/GateGroup 2 lacks the child at 0/1/0/0, read by the gate rules (template Collectable/GateGroup 2); "
        "what needs it is skipped");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
