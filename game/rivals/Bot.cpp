/*
 * Moves the bot under the bot spawner at Start, through Character::Init.
 */
#include "game/rivals/Bot.h"

#include "engine/core/Registry.h"

namespace game {

void Bot::Start() {
    Init();
}

void Bot::Bind(eng::TypeBuilder<Bot>&) {}

}  // namespace game
