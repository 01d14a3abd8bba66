#include "game/rivals/EnvSpawner.h"

#include "engine/core/Registry.h"
#include "game/main/A.h"

namespace game {

void EnvSpawner::Bind(eng::TypeBuilder<EnvSpawner>&) {}

// The facade's accessor of this service: declared by the spine (game/main/A.h), defined here.
EnvSpawner& A::ES() {
    return EnvSpawner::Instance();
}

}  // namespace game
