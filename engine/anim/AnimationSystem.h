#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class Animator;
class ParticleSystem;

/// Advances every enabled Animator and ParticleSystem once per frame, after LateUpdate, by the scaled
/// frame time. The app creates one and adds it with `World::AddSystem`; animators and particle systems
/// register themselves when enabled. The newest one alive is the current one.
class AnimationSystem final : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* Current();
    void LateFrame(float dt) override;

    void Add(Animator& a);
    void Remove(Animator& a);
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);
    std::size_t animatorCount() const { return animators_.size(); }
    /// Every enabled particle system, in the order they were enabled (what the renderer draws).
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }

private:
    std::vector<Animator*> animators_;
    std::vector<ParticleSystem*> particles_;
    std::vector<ParticleSystem*> particleSnapshot_;
    AnimationSystem* previous_ = nullptr;
};

}  // namespace eng
