#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace game {

/// A make-up pickup placed after the "Make Up" gate: on its first frame it steps 3 units aside from
/// the nearest obstacle closer than 3 units; the runner touching it bursts its particles and hides
/// its graphics (the pickup stays and is not counted).
class MakeUp : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> particle;
    /// The visible graphics, hidden on contact.
    eng::Ref<eng::SceneObject> grx;
    /// Every object tagged "Obstacle", collected on the first frame.
    std::vector<eng::Ref<eng::SceneObject>> allObstacles;

    /// How far a pickup too close to an obstacle moves aside.
    static constexpr float kShift = 3;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    static void Bind(eng::TypeBuilder<MakeUp>& t);
};

}  // namespace game
