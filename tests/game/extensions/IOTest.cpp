#include "game/extensions/IO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

class IOTest : public ::testing::Test {
protected:
    IOTest() {
        dir = (fs::temp_directory_path() / ("io-test-" + std::to_string(std::random_device{}())))
                  .generic_string();
        fs::create_directories(dir);
    }
    ~IOTest() override { fs::remove_all(dir); }
    std::string At(const std::string& rel) const { return dir + "/" + rel; }
    std::string dir;
};

TEST_F(IOTest, FolderLayoutMapsOntoTheProjectTree) {
    // The tests run in the project's root, as the tools do.
    EXPECT_EQ(IO::GetCurPath(), fs::current_path().generic_string() + "/");
    EXPECT_EQ(IO::GetAssPath(), IO::GetCurPath() + "assets/");
    EXPECT_TRUE(IO::IsDirExists(IO::GetAssPath() + "templates"));
    EXPECT_TRUE(IO::IsFileExists(IO::GetExtPath() + "IO.h"));
    EXPECT_TRUE(IO::IsFileExists(IO::GetPsPath() + "CMakeLists.txt"));
    EXPECT_TRUE(IO::IsDirExists(IO::GetDataPath()));
    EXPECT_FALSE(IO::IsFileExists(IO::GetDataPath()));  // a folder is not a file
}

TEST_F(IOTest, ReadsAndWritesWholeFiles) {
    EXPECT_EQ(IO::ReadFile(At("missing.txt")), "");
    IO::CrtFile(At("a.txt"), "one\ntwo\n");
    EXPECT_EQ(IO::ReadFile(At("a.txt")), "one\ntwo\n");
    IO::CrtFile(At("a.txt"), "");
    EXPECT_EQ(IO::ReadFile(At("a.txt")), "");
    EXPECT_TRUE(IO::IsFileExists(At("a.txt")));
    // Other failures propagate: writing into a missing folder, reading a folder.
    EXPECT_THROW(IO::CrtFile(At("no/such/folder/a.txt"), "x"), std::runtime_error);
    EXPECT_THROW(IO::ReadFile(dir), std::runtime_error);
}

TEST_F(IOTest, CreatesFoldersAndListsThem) {
    IO::CrtDir(At("x/y/z"));
    EXPECT_TRUE(IO::IsDirExists(At("x/y/z")));
    IO::CrtFile(At("x/keep.txt"), "kept");
    IO::CheckCrtDir(At("x"));  // an existing folder is left as it is
    EXPECT_EQ(IO::ReadFile(At("x/keep.txt")), "kept");
    IO::CrtDir(At("w"));
    EXPECT_EQ(IO::GetDirs(dir), (std::vector<std::string>{At("w"), At("x")}));
    EXPECT_EQ(IO::GetFiles(At("x")), (std::vector<std::string>{At("x/keep.txt")}));
    EXPECT_THROW(IO::GetDirs(At("missing")), std::runtime_error);
    EXPECT_THROW(IO::CrtFile(At("x/keep.txt/inside"), "x"), std::runtime_error);  // below a file
}

TEST_F(IOTest, FindsFilesByExactExtensionBelowAFolder) {
    IO::CrtDir(At("ui/icons"));
    IO::CrtFile(At("ui/icons/star.png"), "");
    IO::CrtFile(At("ui/icons/LOUD.PNG"), "");
    IO::CrtFile(At("ui/note.txt"), "");
    IO::CrtFile(At("top.png"), "");
    EXPECT_EQ(IO::GetFiles(dir, {".png"}),
              (std::vector<std::string>{At("top.png"), At("ui/icons/star.png")}));
    EXPECT_EQ(IO::GetFiles(dir, {".png", ".txt"}).size(), 3u);
    EXPECT_TRUE(IO::GetFiles(dir, {}).empty());
}

TEST_F(IOTest, ReplacesMatchesAndMetadataLines) {
    IO::CrtFile(At("f.txt"), "a1 b22 c333");
    IO::FileReplaceStrings(At("f.txt"), "([a-z])(\\d+)", "$2$1");
    EXPECT_EQ(IO::ReadFile(At("f.txt")), "1a 22b 333c");
    // Editing a missing file is refused; no empty file appears.
    EXPECT_THROW(IO::FileReplaceStrings(At("nope.meta"), "x", "y"), std::runtime_error);
    EXPECT_FALSE(IO::IsFileExists(At("nope.meta")));

    const std::string meta =
        "TextureImporter:\r\n  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\r\n  spriteBorders: 2\n  spritePivot: "
        "1\n";
    IO::CrtFile(At("img.png.meta"), meta);
    IO::SetMetaLine(At("img.png.meta"), "spriteBorder", "spriteBorder: {x: 1, y: 2, z: 3, w: $4}");
    // The name is literal ("spriteBorders:" is another key), the line too ("$4" is no reference), and
    // the line ends are kept.
    EXPECT_EQ(IO::ReadFile(At("img.png.meta")),
              "TextureImporter:\r\n  spriteBorder: {x: 1, y: 2, z: 3, w: $4}\r\n  spriteBorders: 2\n  "
              "spritePivot: 1\n");
    IO::SetMetaLine(At("img.png.meta"), "sprite.ivot", "x: 0");  // a regex character in the name is literal
    EXPECT_NE(IO::ReadFile(At("img.png.meta")).find("spritePivot: 1"), std::string::npos);
}

}  // namespace
