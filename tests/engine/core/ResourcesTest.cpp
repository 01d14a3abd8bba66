// Resource paths and the files behind them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CoreTestTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

using coretest::WorldTest;

namespace {

// Builds a small resource tree in a temporary folder, with one file name that holds a dash and one
// that holds a space, and makes it the resource root.
class ResourcePaths : public WorldTest {
protected:
    ResourcePaths() {
        root_ = std::filesystem::temp_directory_path() / ("sr-resources-" + std::to_string(getpid()));
        // The folders must exist before Write is called, because opening an output stream does not
        // create them.
        std::filesystem::create_directories(root_ / "templates" / "Group");
        Write("templates/Group/Gate-1.json", R"({"name": "Dashed"})");
        Write("templates/Group/Gate 2.json", R"({"name": "Spaced"})");
        eng::Resources::SetRoot(root_.string());
    }
    ~ResourcePaths() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
    std::filesystem::path root_;
};

}  // namespace

TEST_F(ResourcePaths, ASpaceInAResourcePathIsADashInTheFileName) {
    // The space in "Gate 1" turns into a dash, while the folders and the extension stay as given.
    EXPECT_EQ(eng::Resources::PathOf("templates/Group/Gate 1.json"),
              root_.string() + "/templates/Group/Gate-1.json");
    // Load takes the path without the templates folder and the .json ending. The name "Dashed"
    // comes from inside the file, so it shows which file was read.
    eng::SceneObject* gate = eng::Resources::Load("Group/Gate 1");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->name(), "Dashed");
    try {
        eng::Resources::Require("Group/Gate 2");
        // Reached only if Require does not throw. "Gate 2.json" does exist in the folder, but the
        // lookup asks for "Gate-2.json", and the error names that path.
        ADD_FAILURE() << "a file name with a space is never looked up";
    } catch (const eng::SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/Group/Gate-2.json: file not found"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(ResourcePaths, TheAssetsFolderItselfKeepsItsSpaces) {
    // Only the part below the root is changed: "my assets" keeps its space while "Sad Walk"
    // becomes "Sad-Walk". Replacing spaces in the joined path would point to another folder.
    eng::Resources::SetRoot("/data/my assets");
    EXPECT_EQ(eng::Resources::PathOf("scenes/Main.json"), "/data/my assets/scenes/Main.json");
    EXPECT_EQ(eng::Resources::PathOf("anims/girl/Sad Walk.json"), "/data/my assets/anims/girl/Sad-Walk.json");
}
