#include "engine/render/gl/GlParticleRenderer_internal.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderEnvironment.h"

namespace eng {

bool GlParticleRenderer::Init(std::string& error) {
    const std::string vertex = std::string(kGlslVersion) + "#define PARTICLES " +
                               std::to_string(kParticlesPerDraw) + "\n" + kParticleVertexShader;
    if (!program_.Build(vertex.c_str(), kParticleFragmentShader,
                        {{"uViewProj", &loc_.viewProj},
                         {"uCamRight", &loc_.camRight},
                         {"uCamUp", &loc_.camUp},
                         {"uCamPos", &loc_.camPos},
                         {"uFog", &loc_.fog},
                         {"uFogColor", &loc_.fogColor},
                         {"uFogRange", &loc_.fogRange}},
                        error))
        return false;
    program_.BindBlock("Particles", kParticleBlockBinding);
    glGenVertexArrays(1, &vao_);  // no attributes: the vertices read the block
    glGenBuffers(1, &ubo_);
    return true;
}

void GlParticleRenderer::Draw(const Camera& camera, const ParticleBatch& batch) {
    const auto& inst = batch.instances();
    if (inst.empty() || !program_.id) return;
    // A fresh store each frame (orphaning) so the driver need not wait for the last frame's draw. One
    // block more than the particles: every draw binds a whole block, the last one past their end.
    if (inst.size() > capacity_) capacity_ = inst.size() + inst.size() / 2;
    glBindBuffer(GL_UNIFORM_BUFFER, ubo_);
    glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(capacity_ * sizeof(ParticleInstance)) + kInstanceBlockBytes,
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(inst.size() * sizeof(ParticleInstance)), inst.data());

    glUseProgram(program_.id);
    Matrix4x4 vp = camera.viewProjection();
    glUniformMatrix4fv(loc_.viewProj, 1, GL_FALSE, &vp.m[0][0]);
    Vector3 right = camera.transform().right(), up = camera.transform().up(),
            cp = camera.transform().position();
    glUniform3f(loc_.camRight, right.x, right.y, right.z);
    glUniform3f(loc_.camUp, up.x, up.y, up.z);
    glUniform3f(loc_.camPos, cp.x, cp.y, cp.z);
    const RenderEnvironment& env = RenderEnvironment::Current();
    glUniform1i(loc_.fog, env.fog ? 1 : 0);
    glUniform3f(loc_.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
    glUniform2f(loc_.fogRange, env.fogStart, env.fogEnd);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    // A block of particles a draw; a block's bytes are a multiple of any offset alignment a GL asks.
    for (size_t first = 0; first < inst.size(); first += kParticlesPerDraw) {
        const size_t n = std::min(inst.size() - first, kParticlesPerDraw);
        glBindBufferRange(GL_UNIFORM_BUFFER, kParticleBlockBinding, ubo_,
                          GLintptr(first * sizeof(ParticleInstance)), kInstanceBlockBytes);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(n * 6));
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace eng
