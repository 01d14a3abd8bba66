// The facade A's accessors of the level's services: the spine declares them (game/main/A.h) and the
// level defines them, so the spine's own sources never include the level's headers.
#include "game/level/CameraController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/A.h"

namespace game {

CameraController& A::CM() {
    return CameraController::Instance();
}
LevelSpawner& A::LS() {
    return LevelSpawner::Instance();
}
void A::BuildLevel() {
    LS().Init();
}

}  // namespace game
