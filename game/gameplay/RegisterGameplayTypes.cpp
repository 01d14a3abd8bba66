#include "game/GameTypes.h"

namespace game {

void RegisterGameplayTypes() {}

}  // namespace game
