#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class AnimationSystem;
class Collider;

/// An emitter of world-space particles, simulated by the AnimationSystem once per frame. Particles leave
/// the emitter's position along its forward direction (spread within `coneAngle` degrees), at `startSpeed`,
/// live `startLifetime` seconds, fall with `gravityModifier` times the physics gravity, and take their
/// size and colour from the start values times the curves over their life. With `collision` on, a
/// particle that meets a solid collider on `collisionMask` dies and both objects hear of it through
/// OnParticleCollision (once per frame per hit object).
class ParticleSystem final : public Behaviour {
public:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1;
        float startSize = 1;
        Color startColor;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);
    ~ParticleSystem() override;

    // Settings (public fields, as scene files and the developer panel see them).
    float duration = 5;       ///< seconds of one emission cycle
    bool looping = true;      ///< start the next cycle when one ends
    bool playOnAwake = true;  ///< start playing in the first frame after it is enabled
    float startLifetime = 5;  ///< seconds
    float startSpeed = 5;     ///< units per second
    float startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;
    /// Most particles alive at once; a file may give 0 to kMaxParticlesLimit (all are reserved at the start).
    int maxParticles = 1000;
    static constexpr int kMaxParticlesLimit = 100000;
    float rateOverTime = 10;          ///< particles per second while playing
    std::vector<Vector2> bursts;      ///< (time in the cycle, count)
    float coneAngle = 25;             ///< half-angle of the emission cone, degrees (0: straight ahead)
    AnimationCurve sizeOverLifetime;  ///< multiplier over normalised age; no keys: 1
    Gradient colorOverLifetime;       ///< multiplier over normalised age; no keys: white
    bool collision = false;
    int collisionMask = -1;
    bool sendCollisionMessages = true;
    int randomSeed = 0;     ///< 0: derived from the object, so runs repeat
    bool additive = false;  ///< drawn with additive blending (glows, sparks) instead of alpha blending

    /// Starts emitting (from the cycle start when stopped); a playing system is left alone.
    void Play();
    /// Stops emitting; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// True from Play until Stop, or until a non-looping cycle has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return int(particles_.size()); }
    /// Emits count particles now (also while stopped).
    void Emit(int count);
    /// Advances by dt seconds (called by the AnimationSystem).
    void Simulate(float dt);
    const std::vector<Particle>& particles() const { return particles_; }
    /// Current size and colour of a live particle.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Bind(TypeBuilder<ParticleSystem>& t);

private:
    friend class AnimationSystem;
    float NextUnit();  // uniform in [0, 1)
    Vector3 EmitDirection();
    void Collide(float dt);

    std::vector<Particle> particles_;
    std::vector<Collider*> candidates_;
    std::vector<Collider*> hits_;
    bool playing_ = false, emitting_ = false, autoPlayPending_ = false;
    float cycleTime_ = 0, rateCarry_ = 0;
    uint32_t rng_ = 0;
    AnimationSystem* system_ = nullptr;
};

}  // namespace eng
