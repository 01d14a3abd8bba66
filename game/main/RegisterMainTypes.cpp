#include "game/GameTypes.h"

namespace game {

void RegisterMainTypes() {}

}  // namespace game
