// The engine core's screen capture (Application::CaptureScreenshot) reaches the GL renderer once one
// exists. Runs inside render_tests, whose main() restarts the binary under xvfb-run when needed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneFile.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

namespace {

/// Width and height from a PNG's header (0, 0 when it is not a PNG).
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G')
        return {0, 0};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

class ScreenshotHook : public RenderWorld {};

}  // namespace

TEST_F(ScreenshotHook, ApplicationCaptureGoesThroughTheGlRenderer) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (xvfb-run not installed)";
    auto backend = std::make_unique<GlfwBackend>(200, 300, "screenshot hook test", false);
    if (!backend->ok()) GTEST_SKIP() << "no GL ES 3 window could be opened on this display";
    backend->SetFixedFrameTime(1.0f / 60);
    SceneFile::BuildScene(SceneFile::Parse(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})",
                                           "shot.json"),
                          "shot.json", world);
    backend->Frame();

    const std::string path = ::testing::TempDir() + "sr_hook_test_shot.png";
    std::remove(path.c_str());
    ASSERT_TRUE(Application::CaptureScreenshot(path));
    EXPECT_EQ(PngSize(path), std::make_pair(Screen::width(), Screen::height()));  // size factor 1
    std::remove(path.c_str());

    backend.reset();  // renderer gone: the capture reports failure instead of writing a file
    EXPECT_FALSE(Application::CaptureScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace eng::test
