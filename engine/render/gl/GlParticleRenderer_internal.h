#pragma once
#include <string>

#include "engine/render/ParticleBatch.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlShaders_internal.h"

namespace eng {

class Camera;

/// Draws a ParticleBatch as instanced camera-facing quads in a single draw call: depth-tested against
/// the scene, no depth writes, premultiplied blending (covers alpha and additive particles alike).
/// The instance buffer grows to the largest batch seen and is then only refilled.
class GlParticleRenderer {
public:
    GlParticleRenderer() = default;
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    /// Compiles the shaders and makes the buffers; false (with the reason in error) on failure.
    bool Init(std::string& error);
    /// Draws the batch for the camera it was built for. Leaves blending on and depth writes on.
    void Draw(const Camera& camera, const ParticleBatch& batch);

private:
    GlProgram program_;
    struct {
        GLint viewProj = -1, camRight = -1, camUp = -1, camPos = -1, fog = -1, fogColor = -1, fogRange = -1;
    } loc_;
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;  // instances the buffer holds
};

}  // namespace eng
