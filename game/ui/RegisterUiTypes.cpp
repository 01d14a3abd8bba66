#include "game/GameTypes.h"

namespace game {

void RegisterUiTypes() {}

}  // namespace game
