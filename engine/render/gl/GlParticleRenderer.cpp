/*
 * Draws a particle batch with one instanced call, four strip vertices per particle. Init builds
 * the program and records the instance layout in a vertex array; it must succeed before Draw has
 * any effect. Each Draw refills the instance buffer, sets the camera and fog uniforms, and blends
 * over what the target already holds, so the opaque scene has to be drawn first.
 */
#include "engine/render/gl/GlParticleRenderer_internal.h"

#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderEnvironment.h"

namespace eng {

bool GlParticleRenderer::Init(std::string& error) {
    if (!program_.Build(kParticleVertexShader, kParticleFragmentShader,
                        {{"uViewProj", &loc_.viewProj},
                         {"uCamRight", &loc_.camRight},
                         {"uCamUp", &loc_.camUp},
                         {"uCamPos", &loc_.camPos},
                         {"uFog", &loc_.fog},
                         {"uFogColor", &loc_.fogColor},
                         {"uFogRange", &loc_.fogRange}},
                        error))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr GLsizei s = sizeof(ParticleInstance);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, s,
                          reinterpret_cast<void*>(offsetof(ParticleInstance, position)));
    // A divisor of 1 advances the attribute once per particle, so the four corners of a quad read
    // the same values.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, s,
                          reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return true;
}

void GlParticleRenderer::Draw(const Camera& camera, const ParticleBatch& batch) {
    const auto& inst = batch.instances();
    // The program id is still 0 when Init has not built it.
    if (inst.empty() || !program_.id) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Growing by half spares a new size for each slightly larger batch: 100 particles in a buffer
    // for 80 raise the capacity to 150.
    if (inst.size() > capacity_) capacity_ = inst.size() + inst.size() / 2;
    // A fresh store each frame (orphaning) so the driver need not wait for the last frame's draw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_ * sizeof(ParticleInstance)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(inst.size() * sizeof(ParticleInstance)), inst.data());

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
    // Particles are tested against the scene but do not hide one another, whatever their order.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(inst.size()));
    glBindVertexArray(0);
    // Clearing the depth buffer obeys this mask, so leaving it off would break the next camera's
    // clear.
    glDepthMask(GL_TRUE);
}

}  // namespace eng
