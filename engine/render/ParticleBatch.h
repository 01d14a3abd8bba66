#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

class Camera;
class ParticleSystem;

/// One particle as the GPU draws it: a camera-facing quad at `position`, `size` units across, tinted
/// by `color` (straight, not premultiplied). A negative size marks an additive particle, so alpha and
/// additive systems share one buffer and one draw call (the shader blends both with premultiplied
/// alpha, additive ones writing no coverage).
struct ParticleInstance {
    float position[3];
    float size;
    float color[4];
};

/// What the particle pass of a frame held.
struct ParticleStats {
    int systems = 0;    // enabled systems with live particles on layers the camera draws
    int culled = 0;     // of those, skipped because their bounds lay outside the view
    int particles = 0;  // instances written
    int drawCalls = 0;  // 1 when anything is drawn, else 0
};

/// The particles of a frame for one camera, built without GL: every live particle of the visible
/// systems with its current size and colour, systems ordered back to front by emitter depth (particles
/// within a system keep their order). A system whose particles' bounds lie outside the camera's view
/// is culled. Buffers are reused: after the first frames at a given load nothing is allocated.
class ParticleBatch {
public:
    /// Builds from the given systems (normally AnimationSystem::particleSystems()).
    void Build(const Camera& camera, const std::vector<ParticleSystem*>& systems);
    /// Builds from the current AnimationSystem's systems (empty when there is none).
    void Build(const Camera& camera);
    const std::vector<ParticleInstance>& instances() const { return instances_; }
    const ParticleStats& stats() const { return stats_; }

private:
    struct Entry {
        float depth;
        uint32_t index;
        const ParticleSystem* system;
    };
    std::vector<Entry> entries_;
    std::vector<ParticleInstance> instances_;
    ParticleStats stats_;
};

}  // namespace eng
