#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Logs (information level) the name of every particle system's object whose particles hit this
/// object.
class ParticleCollider : public eng::Behaviour {
public:
    void OnParticleCollision(eng::SceneObject& other) override;

    static void Bind(eng::TypeBuilder<ParticleCollider>& t);
};

}  // namespace game
