#include "game/GameTypes.h"

namespace game {

void RegisterLevelTypes() {}

}  // namespace game
