/*
 * Gives the registry no fields or methods for this type.
 */
#include "game/rivals/EnvSpawner.h"

#include "engine/core/Registry.h"

namespace game {

void EnvSpawner::Bind(eng::TypeBuilder<EnvSpawner>&) {}

}  // namespace game
