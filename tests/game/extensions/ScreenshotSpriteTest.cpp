/*
 * Checks the conversion between textures and sprites, then the screenshot helper, which makes a
 * folder, builds the file path and hands it to an installed capture handler. The screenshot
 * fixture swaps that handler and gathers error lines, so a test can tell a capture that ran from
 * one that was refused. Handler and log listener are shared engine state, so both are put back
 * after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/extensions/AToolkit.h"

namespace fs = std::filesystem;

namespace {

TEST(TexSpr, CoversTheWholeTextureWithACentredPivot) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{64, 32}, Case{1, 1}, Case{3, 7}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto tex = std::make_shared<eng::Texture>(c.w, c.h);
        eng::Sprite spr = AToolkit::TexSpr(tex);
        EXPECT_EQ(spr.texture, tex);
        EXPECT_EQ(spr.rect, eng::Rect(0, 0, float(c.w), float(c.h)));
        EXPECT_EQ(spr.pivot, eng::Vector2(0.5f, 0.5f));
        // The pivot is a fraction of the rect, so odd sizes land between pixels: 3 x 7 gives (1.5,
        // 3.5).
        EXPECT_EQ(spr.pivotPixels(), eng::Vector2(c.w * 0.5f, c.h * 0.5f));
        EXPECT_EQ(spr.uvRect(), eng::Vector4(0, 0, 1, 1));
    }
}

TEST(TexSpr, NoTextureGivesASpriteWithoutArea) {
    eng::Sprite spr = AToolkit::TexSpr(nullptr);
    EXPECT_EQ(spr.texture, nullptr);
    EXPECT_EQ(spr.rect, eng::Rect());
    EXPECT_EQ(spr.uvRect(), eng::Vector4(0, 0, 0, 0));
}

TEST(SprTex, GivesBackTheSpritesTexture) {
    auto tex = std::make_shared<eng::Texture>(8, 4);
    EXPECT_EQ(AToolkit::SprTex(AToolkit::TexSpr(tex)), tex);
    eng::Sprite part{tex, eng::Rect(2, 0, 4, 2), {0, 1}};  // a part of it, pivot at its top-left
    EXPECT_EQ(AToolkit::SprTex(part), tex);
    // UVs are the rect divided by the 8 x 4 texture: 2/8 = 0.25 for x, 4/8 = 0.5 for the width and
    // 2/4 = 0.5 for the height.
    EXPECT_EQ(part.uvRect(), eng::Vector4(0.25f, 0, 0.5f, 0.5f));
    EXPECT_EQ(AToolkit::SprTex(eng::Sprite{}), nullptr);
}

// Kept at file level because the handler is a free function that cannot reach the fixture. SetUp
// empties it so paths do not carry over between tests.
std::vector<std::string> g_captured;

// Records the path before writing, so even a failed write counts as a call. The result is the
// stream's state, false when the file cannot be opened.
bool WriteFakePng(const std::string& path) {
    g_captured.push_back(path);
    return static_cast<bool>(std::ofstream(path) << "png");
}

/// A scratch folder per test, no screen capture installed unless the test installs one.
class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root_);
        // Installing a handler returns the one it replaces, which TearDown needs to restore it.
        previous_ = eng::Application::SetScreenshotHandler(nullptr);
        g_captured.clear();
        listener_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this, so it must be removed before the fixture is destroyed.
        eng::Log::RemoveListener(listener_);
        eng::Application::SetScreenshotHandler(previous_);
        fs::remove_all(root_);
    }
    // Process id and test name keep the folders of parallel runs apart.
    fs::path root_ =
        fs::temp_directory_path() / ("sr-shot-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    eng::Application::ScreenshotHandler previous_ = nullptr;
    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(Screenshot, MakesTheFolderAndCapturesIntoPathSlashNamePng) {
    eng::Application::SetScreenshotHandler(&WriteFakePng);
    const std::string dir = (root_ / "a" / "b").string();
    EXPECT_TRUE(AToolkit::Screenshot(dir, "level 3"));
    EXPECT_EQ(g_captured, std::vector<std::string>{dir + "/level 3.png"});
    EXPECT_TRUE(fs::is_regular_file(root_ / "a" / "b" / "level 3.png"));
    EXPECT_TRUE(AToolkit::Screenshot(dir, "again"));  // the folder exists now: still fine
    EXPECT_EQ(g_captured.size(), 2u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Screenshot, HeadlessMakesTheFolderButReportsFalse) {
    const std::string dir = (root_ / "shots").string();
    EXPECT_FALSE(AToolkit::Screenshot(dir, "s"));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_FALSE(fs::exists(root_ / "shots" / "s.png"));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(dir + "/s.png"), std::string::npos) << errors_[0];
}

TEST_F(Screenshot, FolderThatCannotBeMadeIsReportedAndNothingIsCaptured) {
    eng::Application::SetScreenshotHandler(&WriteFakePng);
    fs::create_directories(root_);
    // A regular file occupies the path, so no directory can be created there.
    std::ofstream(root_ / "file") << "not a folder";
    EXPECT_FALSE(AToolkit::Screenshot((root_ / "file").string(), "s"));
    EXPECT_TRUE(g_captured.empty());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("folder"), std::string::npos) << errors_[0];
}

}  // namespace
