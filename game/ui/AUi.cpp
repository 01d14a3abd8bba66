// The facade A's accessors of the screens and the settings panel: the spine declares them
// (game/main/A.h) and ui defines them, so the spine's own sources never include ui's headers.
#include "engine/core/World.h"
#include "game/main/A.h"
#include "game/main/ScreenFlow.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameSettings.h"

namespace game {

CanvasController& A::CC() {
    return CanvasController::Instance();
}
ScreenFlow& A::Screens() {
    return CanvasController::Instance();
}
ScreenFlow* A::SceneScreens() {
    return eng::FindObjectOfType<CanvasController>();
}
GameSettings& A::GS() {
    return GameSettings::Instance();
}

}  // namespace game
