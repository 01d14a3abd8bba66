/*
 * Writes one log line per particle collision callback, with no filter on tag, name or run state.
 */
#include "game/gameplay/ParticleCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

void ParticleCollider::OnParticleCollision(eng::SceneObject& other) {
    eng::Log::Info(other.name());
}

void ParticleCollider::Bind(eng::TypeBuilder<ParticleCollider>&) {}

}  // namespace game
