/*
 * Binds nothing, as the class has no members to expose.
 */
#include "game/gameplay/SkinController.h"

#include "engine/core/Registry.h"

namespace game {

void SkinController::Bind(eng::TypeBuilder<SkinController>&) {}

}  // namespace game
