/*
 * Checks how Application::CaptureScreenshot passes a path to an installed handler and returns its
 * result, or fails with a logged error when there is none. The handler is global, so the fixture
 * saves and removes it before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

using eng::Application;

std::vector<std::string> g_captured;
bool g_captureResult = true;

// A plain function has no fixture to write to, so its path log and its result are globals that
// SetUp resets.
bool RecordCapture(const std::string& path) {
    g_captured.push_back(path);
    return g_captureResult;
}

/// Starts each test without a screen capture installed and restores whatever was there afterwards.
class ScreenshotHook : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Application::SetScreenshotHandler(nullptr);
        g_captured.clear();
        g_captureResult = true;
        listener_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener writes to errors_ through this, so it is removed before the fixture goes
        // away.
        eng::Log::RemoveListener(listener_);
        Application::SetScreenshotHandler(previous_);
    }
    Application::ScreenshotHandler previous_ = nullptr;
    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(ScreenshotHook, WithoutARendererFailsWithAClearLogLine) {
    EXPECT_FALSE(Application::CaptureScreenshot("shots/a.png"));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("shots/a.png"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("no renderer"), std::string::npos) << errors_[0];
}

TEST_F(ScreenshotHook, InstalledCaptureGetsThePathAndDecidesTheResult) {
    // Setting a handler returns the one it replaces, null here because SetUp removed it.
    EXPECT_EQ(Application::SetScreenshotHandler(&RecordCapture), nullptr);
    EXPECT_EQ(Application::screenshotHandler(), &RecordCapture);
    EXPECT_TRUE(Application::CaptureScreenshot("shots/a.png"));
    g_captureResult = false;  // e.g. the file could not be written
    EXPECT_FALSE(Application::CaptureScreenshot("shots/b.png"));
    EXPECT_EQ(g_captured, (std::vector<std::string>{"shots/a.png", "shots/b.png"}));
    // A handler that reports failure adds no error line; only the absence of a handler does.
    EXPECT_TRUE(errors_.empty());

    EXPECT_EQ(Application::SetScreenshotHandler(nullptr), &RecordCapture);
    EXPECT_FALSE(Application::CaptureScreenshot("shots/c.png"));
    EXPECT_EQ(g_captured.size(), 2u);  // removed: no longer called
}

}  // namespace
