// Particles through GL: bursts in front of the camera light the pixels where the camera projects them,
// as round sprites, alpha-blended or additive, and an emitter behind the camera is culled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneFile.h"
#include "engine/platform/glfw/GlfwBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

namespace {

struct Rgb {
    int r, g, b;
};

class ParticleFrame : public RenderWorld {
protected:
    void SetUp() override {
        // The test binary's main restarts itself under xvfb-run when there is no display.
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display (xvfb-run not installed?)";
        RegisterAnimTypes();
        world.AddSystem(&animation_);
        backend_ = std::make_unique<GlfwBackend>(200, 300, "particle test", false);
        if (!backend_->ok()) GTEST_SKIP() << "no GL ES 3 window could be opened on this display";
        backend_->SetFixedFrameTime(1.0f / 60);
    }
    void TearDown() override {
        backend_.reset();
        world.RemoveSystem(&animation_);
    }
    void Build(const std::string& json) {
        SceneFile::BuildScene(SceneFile::Parse(json, "particles.json"), "particles.json", world);
    }
    void Draw() {
        backend_->renderer().Redraw();
        ASSERT_TRUE(backend_->renderer().ReadPixels(pixels_, w_, h_));
    }
    /// The pixel where the main camera sees a world point, plus an offset in pixels (x right, y up).
    Rgb Seen(Vector3 world, int dx = 0, int dy = 0) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        int x = int(s.x) + dx, y = h_ - 1 - (int(s.y) + dy);
        const uint8_t* p = &pixels_[(size_t(y) * w_ + x) * 4];
        return {p[0], p[1], p[2]};
    }
    AnimationSystem animation_;
    std::unique_ptr<GlfwBackend> backend_;
    std::vector<uint8_t> pixels_;
    int w_ = 0, h_ = 0;
};

// A still burst of 20 red particles, 0.8 units across, at p; "additive" filled in per emitter.
std::string Burst(const char* name, const char* p, const char* additive) {
    return std::string(R"({"name": ")") + name + R"(", "p": )" + p +
           R"(, "components": [{"type": "ParticleSystem", "startSpeed": 0, "startSize": 0.8, "startLifetime": 10,
               "rateOverTime": 0, "bursts": [[0, 20]], "startColor": [1, 0, 0, 1], "additive": )" +
           additive + "}]}";
}

}  // namespace

TEST_F(ParticleFrame, BurstsLightTheirProjectedSpotsAsRoundAlphaOrAdditiveSprites) {
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "p": [0, 0, -5],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 1]}]},
      )" + Burst("Alpha", "[-0.8, 0.9, 0]", "false") +
          ",\n" + Burst("Glow", "[0.8, -0.9, 0]", "true") + "]}");
    backend_->Frame();  // plays on the first simulated frame: the bursts go out
    Draw();
    const ParticleStats& s = backend_->renderer().particleStats();
    EXPECT_EQ(s.particles, 40);
    EXPECT_EQ(s.drawCalls, 1) << "both blend modes in one draw";

    Rgb alpha = Seen({-0.8f, 0.9f, 0});
    EXPECT_GT(alpha.r, 240) << "alpha particles cover the background...";
    EXPECT_LT(alpha.b, 15) << "...hiding the blue behind them";
    Rgb glow = Seen({0.8f, -0.9f, 0});
    EXPECT_GT(glow.r, 240) << "additive particles add their red...";
    EXPECT_GT(glow.b, 240) << "...to the blue behind them";
    EXPECT_LT(glow.g, 15);

    // Quads face the camera and are round: 0.8 units at 5 units is about 28 pixels across here.
    float px =
        Camera::main()->WorldToScreenPoint({0.4f, 0, 0}).x - Camera::main()->WorldToScreenPoint({0, 0, 0}).x;
    int half = int(px);
    Rgb corner = Seen({-0.8f, 0.9f, 0}, half - 2, half - 2);
    EXPECT_LT(corner.r, 30) << "the quad's corner lies outside the round sprite";
    EXPECT_GT(Seen({-0.8f, 0.9f, 0}, half / 3, 0).r, 128) << "inside the sprite, a third of the way out";
    // The mirrored spots and the frame corner are untouched background.
    for (Rgb bg : {Seen({0.8f, 0.9f, 0}), Seen({-0.8f, -0.9f, 0})}) {
        EXPECT_LT(bg.r, 15);
        EXPECT_GT(bg.b, 240);
    }
}

TEST_F(ParticleFrame, EmitterBehindTheCameraIsCulledAndMeshesHideParticlesBehindThem) {
    Build(R"({"objects": [
      {"name": "Cam", "tag": "MainCamera", "p": [0, 0, -5],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0]}]},
      {"name": "Wall", "p": [0, 0, -1], "s": [0.2, 0.2, 0.1],
       "components": [{"type": "MeshFilter", "mesh": "Cube"}, {"type": "MeshRenderer", "shader": "Unlit", "color": [0, 1, 0]}]},
      )" + Burst("Hidden", "[0, 0, 1]", "true") +
          ",\n" + Burst("Behind", "[0, 0, -9]", "false") + "]}");
    backend_->Frame();
    Draw();
    const ParticleStats& s = backend_->renderer().particleStats();
    EXPECT_EQ(s.systems, 2);
    EXPECT_EQ(s.culled, 1);
    EXPECT_EQ(s.particles, 20);
    Rgb centre = Seen({0, 0, -1.05f});
    EXPECT_LT(centre.r, 15) << "the wall in front hides the particles (depth test)";
    EXPECT_GT(centre.g, 240);
    EXPECT_GT(Seen({0, 0, 1}, 0, 9).r, 120) << "beside the wall the particles show";
}

}  // namespace eng::test
