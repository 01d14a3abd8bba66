#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Animator;
class ParticleSystem;
}  // namespace eng

namespace game {

class Player;

/// One fan beside the track. When the girl takes a gate nearby the fan reacts after a random delay of
/// up to a second: it throws a burst of its cheering ("good") or booing ("bad") particles at a point
/// 3 units above her and plays a reaction animation. The particles that hit her move the influencer
/// meter through the collision rules. Animator parameters: "mode" (reaction 1..5), "idle" (0 or 1).
class Fan : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> badParticle, goodParticle;
    eng::Ref<eng::Animator> animator;
    /// Seconds a thrown particle takes to reach the girl; the throw speed follows from the distance.
    /// The particle systems' gravity is set so that a throw aimed 3 units above her drops onto her in
    /// this time.
    float flightTime = 0.6f;
    /// The hardest a fan can throw (units per second): farther fans fall short.
    float maxThrowSpeed = 60;
    /// Seconds a thrown particle stays after its flight: what misses her fades at once instead of
    /// covering the runner and the track ahead for seconds after each gate.
    float linger = 0.25f;
    /// Largest size of a thrown particle, so that a cheer reads as confetti, not as a curtain.
    float maxParticleSize = 0.12f;

    /// Height above the girl that the throws are aimed at.
    static constexpr float kAimHeight = 3;

    void Start() override;
    void Update() override;

    /// Cheers after a random delay of 0..1 s (PlayGoodParticle, by name).
    void Positive();
    /// Boos after a random delay of 0..1 s (PlayBadParticle, by name).
    void Negative();
    /// Throws the cheering burst, then a random reaction.
    void PlayGoodParticle();
    /// Throws the booing burst, then a random reaction.
    void PlayBadParticle();
    /// "mode" 5 with a chance of 0.7, otherwise 1..4 evenly.
    void RandomReaction();

    static void Bind(eng::TypeBuilder<Fan>& t);

private:
    void Aim(eng::ParticleSystem& ps);
    void Throw(eng::ParticleSystem* ps);
    void Tidy(eng::ParticleSystem* ps) const;

    eng::Ref<Player> player;
};

}  // namespace game
