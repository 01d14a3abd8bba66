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
/// order: the sky or clear colour, the 3D batches, the particles, world texts and the world-space
/// 2D list, debug lines; then the screen-space 2D list on top.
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    World* world_;
    const DrawData2D* lists_ = nullptr;
    RenderStats stats_;
    ParticleStats particleStats_;
};

/// Draws the last frame again and writes it to a PNG file: call it after a backend's Frame() and
/// before the next, or at any time between frames. False when there is no renderer or the file
/// cannot be written.
bool SaveScreenshotPNG(const std::string& path);

}  // namespace eng
