// Real frames through GL: a known cube and a text label land where expected. Without a display the
// test binary restarts itself under xvfb-run; tests skip only where no display server can be started.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneFile.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Gui.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

namespace {

bool g_noDisplay = false;

struct Pixel {
    int r, g, b;
};

class RenderFrame : public RenderWorld {
protected:
    void SetUp() override {
        if (g_noDisplay)
            GTEST_SKIP()
                << "no display: DISPLAY is unset and xvfb-run is not installed (apt-get install xvfb)";
        backend_ = std::make_unique<GlfwBackend>(200, 300, "render test", false);
        if (!backend_->ok()) GTEST_SKIP() << "no GL ES 3 window could be opened on this display";
        backend_->SetFixedFrameTime(1.0f / 60);
    }
    void TearDown() override { backend_.reset(); }
    void Build(const std::string& json) {
        SceneFile::BuildScene(SceneFile::Parse(json, "frame.json"), "frame.json", world);
    }
    /// Pixel (x, y) from the top-left of the frame just drawn.
    Pixel At(int x, int y) {
        if (pixels_.empty()) {
            backend_->renderer().Redraw();
            backend_->renderer().ReadPixels(pixels_, w_, h_);
        }
        const uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
        return {p[0], p[1], p[2]};
    }
    std::unique_ptr<GlfwBackend> backend_;
    std::vector<uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

/// Draws a red square at the top-left of the screen from OnGUI and counts its calls.
class RedCorner : public Behaviour {
public:
    void OnGUI() override {
        ++calls;
        GUI::color = Color(1, 0, 0, 1);
        GUI::DrawTexture({0, 0, 20, 20}, nullptr);
    }
    int calls = 0;
};

}  // namespace

TEST_F(RenderFrame, KnownCubeLandsWhereTheCameraProjectsIt) {
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "p": [0, 0, -5],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 1]}]},
      {"name": "Cube", "p": [1, 0, 0], "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                                       {"type": "MeshRenderer", "shader": "Unlit", "color": [1, 0, 0]}]}]})");
    backend_->Frame();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    Vector3 c = cam->WorldToScreenPoint({1, 0, -0.5f});  // centre of the cube's front face
    int px = int(c.x), py = Screen::height() - 1 - int(c.y);
    Pixel centre = At(px, py);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 15);
    EXPECT_LT(centre.b, 15);
    Pixel corner = At(5, 5);
    EXPECT_LT(corner.r, 15);
    EXPECT_GT(corner.b, 240);
    // The cube sits right of centre: the mirrored spot on the left is background.
    Pixel mirror = At(Screen::width() - 1 - px, py);
    EXPECT_GT(mirror.b, 240);
}

// With the scene capped below the screen's texels, the 3D scene is drawn smaller and scaled up: the
// cube still lands where the camera projects it and the screen-space 2D list stays sharp on top.
TEST_F(RenderFrame, CappedSceneIsScaledUpUnderTheFullResolutionOverlay) {
    Registry::Get().Add<RedCorner, Behaviour>("TestRedCorner");
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "p": [0, 0, -5],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 1]}]},
      {"name": "Cube", "p": [1, 0, 0], "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                                       {"type": "MeshRenderer", "shader": "Unlit", "color": [1, 0, 0]}]}]})");
    SceneObject::Create("Hud").AddComponent<RedCorner>();
    backend_->Frame();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    Vector3 c = cam->WorldToScreenPoint({1, 0, -0.5f});
    int px = int(c.x), py = Screen::height() - 1 - int(c.y);
    // Texels between red and blue along the cube's row: none at full resolution (no smoothing), some
    // once the scene is scaled up with filtering.
    auto blended = [&] {
        int n = 0;
        for (int x = 0; x < Screen::width(); ++x) n += At(x, py).r > 30 && At(x, py).r < 225;
        return n;
    };
    EXPECT_EQ(blended(), 0);
    backend_->renderer().maxScenePixels(Screen::width() * Screen::height() / 4);  // half in each direction
    pixels_.clear();
    EXPECT_GT(blended(), 0) << "the scene was not drawn smaller and scaled up";
    EXPECT_GT(At(px, py).r, 240);
    EXPECT_LT(At(px, py).b, 15);
    EXPECT_GT(At(Screen::width() - 1 - px, py).b, 240) << "background where the cube is not";
    // The overlay's 20-pixel square is drawn at full resolution: its last row and column are red,
    // the next ones already background.
    EXPECT_GT(At(19, 19).r, 240);
    EXPECT_LT(At(20, 10).r, 15);
    EXPECT_LT(At(10, 20).r, 15);
    backend_->renderer().maxScenePixels(0);
}

// With the scene capped, world texts are drawn after its scaled copy at the screen's resolution: a
// text over the background comes out as it does uncapped (not smoothed by the scaling), and the part
// of it behind a cube stays hidden by the scene's depth.
TEST_F(RenderFrame, WorldTextOverACappedSceneIsSharpAndHiddenBehindNearerMeshes) {
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "p": [0, 0, -5],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 1]}]},
      {"name": "Sign", "components": [{"type": "TextMesh", "text": "HH", "fontSize": 10, "characterSize": 0.12}]},
      {"name": "Cube", "p": [0.6, 0, -1], "s": 0.7, "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                       {"type": "MeshRenderer", "shader": "Unlit", "color": [1, 0, 0]}]}]})");
    backend_->Frame();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // The cube's front face on the screen, less a texel of the scene at each side (the scene's
    // coarser depth hides the text along its edge), and the screen left of it.
    const Vector3 lo = cam->WorldToScreenPoint({0.25f, -0.35f, -1.35f}),
                  hi = cam->WorldToScreenPoint({0.95f, 0.35f, -1.35f});
    const int x0 = int(lo.x) + 4, x1 = int(hi.x) - 4, y0 = Screen::height() - int(hi.y) + 4,
              y1 = Screen::height() - int(lo.y) - 4;
    auto whiteIn = [&](int left, int right, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y).g > 200;
        return n;
    };
    const std::vector<uint8_t> sharp = (At(0, 0), pixels_);
    backend_->renderer().maxScenePixels(Screen::width() * Screen::height() / 4);  // half in each direction
    SceneObject& cube = *world.Find("Cube");
    cube.SetActive(false);
    pixels_.clear();
    ASSERT_GT(whiteIn(x0, x1, y0, y1), 20) << "no text where the cube will be";
    cube.SetActive(true);
    pixels_.clear();
    EXPECT_EQ(whiteIn(x0, x1, y0, y1), 0) << "the text shows through the cube in front of it";
    int white = 0, worst = 0;
    for (int y = 0; y < Screen::height(); ++y)
        for (int x = 0; x < x0 - 8; ++x) {
            const size_t i = (size_t(y) * w_ + x) * 4;
            white += pixels_[i + 1] > 200;
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(int(pixels_[i + k]) - int(sharp[i + k])));
        }
    EXPECT_GT(white, 100) << "the text was not drawn";
    EXPECT_LE(worst, 2) << "the text was scaled with the scene";
    backend_->renderer().maxScenePixels(0);
}

// Each material gets the shader build it needs, all in one pass: unlit, lit by the sun and the
// ambient light, textured with its cutoff (a transparent texel shows what lies behind, not its own
// colour), and fog over what is far.
TEST_F(RenderFrame, EachMaterialIsShadedAsItAsksInOnePass) {
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "p": [0, 0, -8],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0]}]},
      {"name": "Env", "components": [{"type": "RenderEnvironment", "ambientColor": [0.4, 0.3, 0.2],
                                       "fog": true, "fogColor": [0, 0, 1], "fogStart": 20, "fogEnd": 30}]},
      {"name": "Sun", "e": [0, 90, 0], "components": [{"type": "Light", "color": [1, 1, 1], "intensity": 1}]},
      {"name": "Unlit", "p": [-2, 1.5, 0], "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                       {"type": "MeshRenderer", "shader": "Unlit", "color": [1, 0, 0]}]},
      {"name": "Lit", "p": [0, 1.5, 0], "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                       {"type": "MeshRenderer", "color": [1, 1, 1]}]},
      {"name": "Cutout", "p": [2, 1.5, 0], "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                       {"type": "MeshRenderer", "shader": "Unlit", "color": [1, 1, 1]}]},
      {"name": "Far", "p": [0, -10, 40], "s": 8, "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                       {"type": "MeshRenderer", "shader": "Unlit", "color": [1, 1, 1]}]}]})");
    // Left texel opaque green, right texel red but fully transparent: under the cutoff.
    auto tex = std::make_shared<Texture>(2, 1);
    tex->SetPixel(0, 0, Color(0, 1, 0, 1));
    tex->SetPixel(1, 0, Color(1, 0, 0, 0));
    tex->filterBilinear = false;
    tex->Apply();
    Material& cut = world.Find("Cutout")->GetComponent<MeshRenderer>()->material();
    cut.mainTexture = tex;
    cut.blend = BlendMode::Cutout;
    backend_->Frame();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    auto at = [&](Vector3 p) {
        Vector3 c = cam->WorldToScreenPoint(p);
        return At(int(c.x), Screen::height() - 1 - int(c.y));
    };
    Pixel unlit = at({-2, 1.5f, -0.5f});
    EXPECT_GT(unlit.r, 245);
    EXPECT_LT(unlit.g + unlit.b, 10);
    // The sun shines along +x, across the front face: the ambient light and the wrap (0.075) remain.
    Pixel lit = at({0, 1.5f, -0.5f});
    EXPECT_NEAR(lit.r, (0.4 + 0.075) * 255, 6);
    EXPECT_NEAR(lit.g, (0.3 + 0.075) * 255, 6);
    EXPECT_NEAR(lit.b, (0.2 + 0.075) * 255, 6);
    // One half of the front face is the green texel, the other shows the black background.
    Pixel left = at({1.75f, 1.5f, -0.5f}), right = at({2.25f, 1.5f, -0.5f});
    const Pixel& green = left.g > right.g ? left : right;
    const Pixel& hole = left.g > right.g ? right : left;
    EXPECT_GT(green.g, 245);
    EXPECT_LT(green.r + green.b, 10);
    EXPECT_LT(hole.r + hole.g + hole.b, 10) << "a texel under the cutoff was drawn";
    // Beyond the fog's end only the fog colour is left.
    Pixel far = at({0, -10, 36});
    EXPECT_LT(far.r + far.g, 10);
    EXPECT_GT(far.b, 245);
    // The next frame's camera reaches every build, not only the first one used.
    cam->transform().position({0.3f, 0.2f, -8});
    backend_->Frame();
    pixels_.clear();
    EXPECT_GT(at({-2.4f, 1.5f, -0.5f}).r, 245);
    EXPECT_NEAR(at({-0.4f, 1.5f, -0.5f}).r, (0.4 + 0.075) * 255, 6);
}

TEST_F(RenderFrame, TextLabelDrawsInsideItsRectOnly) {
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0]}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                          "sizeDelta": [400, 200]},
                                         {"type": "Text", "text": "HI", "fontSize": 160, "color": [1, 1, 1]}]}]}]})");
    backend_->Frame();
    // 1080 x 1920 units on 200 x 300 pixels: the label covers about the top-left 74 x 31 pixels.
    int inside = 0, outside = 0;
    for (int y = 0; y < Screen::height(); ++y)
        for (int x = 0; x < Screen::width(); ++x) {
            bool lit = At(x, y).r > 128;
            bool inRect = x < 76 && y < 33;
            (inRect ? inside : outside) += lit ? 1 : 0;
        }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
}

// OnGUI is game code: it runs in the frame's UI phase, once, and the renderer only draws what it left
// in the lists. A redraw (a screenshot, a pixel read) shows the same drawing without calling it again.
TEST_F(RenderFrame, OnGuiRunsOnceAFrameAndARedrawOnlyDrawsItsLists) {
    Registry::Get().Add<RedCorner, Behaviour>("TestRedCorner");
    Build(R"({"objects": [{"name": "Cam", "tag": "MainCamera",
      "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 1]}]}]})");
    RedCorner& hud = SceneObject::Create("Hud").AddComponent<RedCorner>();
    backend_->Frame();
    EXPECT_EQ(hud.calls, 1);
    Pixel corner = At(5, 5), away = At(100, 100);
    EXPECT_GT(corner.r, 240);
    EXPECT_LT(corner.b, 15);
    EXPECT_GT(away.b, 240);
    std::string path = ::testing::TempDir() + "sr_render_test_gui.png";
    ASSERT_TRUE(SaveScreenshotPNG(path));
    std::remove(path.c_str());
    EXPECT_EQ(hud.calls, 1);
    backend_->Frame();
    EXPECT_EQ(hud.calls, 2);
}

TEST_F(RenderFrame, ScreenshotWritesAPng) {
    Build(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    backend_->Frame();
    std::string path = ::testing::TempDir() + "sr_render_test_shot.png";
    ASSERT_TRUE(SaveScreenshotPNG(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8), 0);
    std::remove(path.c_str());
}

}  // namespace eng::test

namespace {

// GLFW unloads the GL driver in glfwTerminate. With Mesa, LeakSanitizer's check at exit then finds
// the software rasteriser's still-live allocations unreachable (or stumbles on its unmapped memory):
// loaded once more with RTLD_NODELETE, the driver stays mapped until the process ends. Elsewhere
// (another vendor's driver) the names are not found and nothing happens.
void PinMesaDriver() {
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    char dir[PATH_MAX] = {};
    if (!glx || dlinfo(glx, RTLD_DI_ORIGIN, dir) != 0) return;
    dlopen((std::string(dir) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        if (std::strstr(argv[i], "gtest_list_tests")) listing = true;
    const char* display = std::getenv("DISPLAY");
    if (!listing && (!display || !*display) && !std::getenv("SR_UNDER_XVFB")) {
        if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0) {
            setenv("SR_UNDER_XVFB", "1", 1);
            std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                       const_cast<char*>("-s"), const_cast<char*>("-screen 0 1280x1024x24")};
            for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
            args.push_back(nullptr);
            execvp("xvfb-run", args.data());
        }
        eng::test::g_noDisplay = true;
    }
    PinMesaDriver();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
