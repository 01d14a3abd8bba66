#include "game/ui/LevelStrip.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSpawner.h"
#include "game/main/GameController.h"

namespace game {

void LevelStrip::Update() {
    if (filled_) return;
    LevelSpawner* ls = eng::FindObjectOfType<LevelSpawner>();
    if (!ls || !ls->Built()) return;
    eng::Text* t = text ? text.get() : GetComponent<eng::Text>();
    if (!t) return;
    t->text = ls->Plan().MenuLines(GameController::Level, ls->RecordIdx(), ahead);
    filled_ = true;
}

void LevelStrip::Bind(eng::TypeBuilder<LevelStrip>& t) {
    t.field("text", &LevelStrip::text).field("ahead", &LevelStrip::ahead);
}

}  // namespace game
