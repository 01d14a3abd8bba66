#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderList.h"

namespace eng {

struct DrawData2D;
class World;

/// The OpenGL ES 3 renderer. Needs a current GL context (the window backend makes one, and hands it
/// each frame after World::Frame). It draws the scene as it stands and the 2D lists it is given; it
/// runs no game code and knows nothing of the UI. Each frame, for every enabled camera in depth
/// order: the clear colour, the opaque 3D batches, the sky where they left the far plane, the blended
/// batches, the particles, world texts and the world-space 2D list, debug lines (all of it into a
/// smaller target scaled up afterwards when the screen has more texels than maxScenePixels); then
/// the screen-space 2D list on top, at the screen's resolution.
class GlRenderer {
public:
    /// Compiles the shaders and becomes the renderer of the current world (screenshots).
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// The renderer of the current world, or nullptr.
    static GlRenderer* Current();

    /// Draws a frame into the bound framebuffer. The lists are remembered for Redraw: they must
    /// outlive the next Draw call or this renderer.
    void Draw(const DrawData2D& lists);
    /// Draws the last frame again (the scene as it stands, the last lists); nothing advances.
    void Redraw();
    /// What the last frame drew (summed over cameras); drawCalls includes the particle draws.
    const RenderStats& stats() const { return stats_; }
    /// The particle part of the last frame (summed over cameras).
    const ParticleStats& particleStats() const { return particleStats_; }
    /// Reads the bound framebuffer (the frame just drawn, before it is shown) as RGBA rows top to bottom.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    /// The most texels the 3D scene is drawn with (0: the screen's own). A larger screen gets the scene
    /// drawn smaller and scaled up to it, filtered; the screen-space 2D list (texts, the HUD) is always
    /// drawn at the screen's resolution. The web build starts at 540 x 960 (kWebScenePixels), the
    /// page's own budget for its backing store: a canvas kept larger (a big browser window at one
    /// texel per CSS pixel) gets its scene drawn at that size and scaled up.
    void maxScenePixels(int texels) { maxScenePixels_ = texels < 0 ? 0 : texels; }
    int maxScenePixels() const { return maxScenePixels_; }
    static constexpr int kWebScenePixels = 540 * 960;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    World* world_;
    const DrawData2D* lists_ = nullptr;
    RenderStats stats_;
    ParticleStats particleStats_;
#ifdef __EMSCRIPTEN__
    int maxScenePixels_ = kWebScenePixels;
#else
    int maxScenePixels_ = 0;
#endif
};

/// Draws the last frame again and writes it to a PNG file: call it after a backend's Frame() and
/// before the next, or at any time between frames. False when there is no renderer or the file
/// cannot be written.
bool SaveScreenshotPNG(const std::string& path);

}  // namespace eng
