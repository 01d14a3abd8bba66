/*
 * Moves a pickup clear of obstacles at start, then on contact during play gives the girl its item,
 * reports the pickup and destroys itself.
 */
#include "game/gameplay/TravelCollect.h"

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/ObstacleAvoidance.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"

namespace game {

void TravelCollect::Start() {
    allObstacles = AvoidNearestObstacle(transform(), kShift);
}

void TravelCollect::OnTriggerEnter(eng::Collider&) {
    if (!MB::IsPlaying()) return;  // the track acts only during the run
    // Without a girl no item is shown, but the pickup is still reported and removed.
    if (Girl* g = LevelSpawner::Instance().girl.get()) {
        if (item == TravelItems::Hat)
            g->ShowHat();
        else
            g->ShowChemodan();
    }
    // The check avoids building the event data when events are off.
    if (eng::Events::enabled())
        eng::Events::Emit("pickup", {{"item", item == TravelItems::Hat ? "Hat" : "Chemodan"},
                                     {"x", transform().position().x},
                                     {"z", transform().position().z}});
    // Destruction comes last because the event still reads this object's position.
    eng::Destroy(gameObject());
}

void TravelCollect::Bind(eng::TypeBuilder<TravelCollect>& t) {
    t.field("item", &TravelCollect::item).field("allObstacles", &TravelCollect::allObstacles);
}

}  // namespace game
