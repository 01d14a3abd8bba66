#include "game/GameTypes.h"

namespace game {

void RegisterPlatformTypes() {}

}  // namespace game
