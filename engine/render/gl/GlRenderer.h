#pragma once
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/RenderList.h"

namespace eng {

class World;

/// The OpenGL ES 3 renderer. Needs a current GL context (the window backend makes one). Each frame,
/// for every enabled camera in depth order: the sky or clear colour, the 3D batches, the particles,
/// world texts and world-space canvases, debug lines; then the screen-space UI and the immediate-mode layer on top.
class GlRenderer : public EngineSystem {
public:
    /// Registers with the current world.
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// The renderer of the current world, or nullptr.
    static GlRenderer* Current();

    void Render() override;
    /// Draws the current state into the bound framebuffer without advancing anything but OnGUI.
    void DrawFrame();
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
    RenderStats stats_;
    ParticleStats particleStats_;
};

/// Draws the current frame again and writes it to a PNG file: call it after World::Frame and before the
/// backend shows the frame, or at any time between frames (the frame is redrawn). False when there
/// is no renderer or the file cannot be written.
bool SaveScreenshotPNG(const std::string& path);

}  // namespace eng
