#include "game/GameTypes.h"

namespace game {

void RegisterSocialTypes() {}

}  // namespace game
