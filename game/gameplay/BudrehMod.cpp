#include "game/gameplay/BudrehMod.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/Girl.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"

namespace game {

void BudrehMod::OnTriggerEnter(eng::Collider& other) {
    if (!MB::IsPlaying()) return;  // the track acts only during the run
    if (!other.gameObject().CompareTag("Player")) return;
    if (Girl* g = LevelSpawner::Instance().girl.get()) g->Budreh();
    SwitchOffCollider();
    BooFans();
    ReportEntry("Budreh");
}

void BudrehMod::Bind(eng::TypeBuilder<BudrehMod>&) {}

}  // namespace game
