#pragma once
#include <string>

#include "engine/render/ParticleBatch.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlShaders_internal.h"

namespace eng {

class Camera;

static_assert(sizeof(ParticleInstance) == 8 * sizeof(float), "a particle's record is the block's two vec4");

/// Draws a ParticleBatch as camera-facing quads, a draw call for every kParticlesPerDraw of them
/// (their records in a uniform block, six vertices each: no instanced draw, which a software GL sets up
/// instance by instance): depth-tested against the scene, no depth writes, premultiplied blending
/// (covers alpha and additive particles alike). The buffer grows to the largest batch seen and is
/// then only refilled.
class GlParticleRenderer {
public:
    GlParticleRenderer() = default;
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    /// Compiles the shaders and makes the buffers; false (with the reason in error) on failure.
    bool Init(std::string& error);
    /// Draws the batch for the camera it was built for. Leaves blending on and depth writes on.
    void Draw(const Camera& camera, const ParticleBatch& batch);

    /// The particles one draw holds: as many records as fill a block.
    static constexpr size_t kParticlesPerDraw = size_t(kInstanceBlockBytes) / sizeof(ParticleInstance);
    /// The uniform buffer binding point of the particles' block.
    static constexpr GLuint kParticleBlockBinding = 1;

private:
    GlProgram program_;
    struct {
        GLint viewProj = -1, camRight = -1, camUp = -1, camPos = -1, fog = -1, fogColor = -1, fogRange = -1;
    } loc_;
    GLuint vao_ = 0, ubo_ = 0;
    size_t capacity_ = 0;  // particles the buffer holds (and one block more)
};

}  // namespace eng
