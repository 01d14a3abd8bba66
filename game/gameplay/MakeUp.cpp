#include "game/gameplay/MakeUp.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/ObstacleAvoidance.h"
#include "game/main/MB.h"

namespace game {

void MakeUp::Start() {
    allObstacles = AvoidNearestObstacle(transform(), kShift);
}

void MakeUp::OnTriggerEnter(eng::Collider& other) {
    if (!MB::IsPlaying()) return;  // the track acts only during the run
    if (!other.gameObject().CompareTag("Player")) return;
    if (particle) particle->Play();
    if (grx) grx->SetActive(false);
    if (eng::Events::enabled())
        eng::Events::Emit("pickup", {{"item", "MakeUp"},
                                     {"name", gameObject().name()},
                                     {"x", transform().position().x},
                                     {"z", transform().position().z}});
}

void MakeUp::Bind(eng::TypeBuilder<MakeUp>& t) {
    t.field("particle", &MakeUp::particle)
        .field("grx", &MakeUp::grx)
        .field("allObstacles", &MakeUp::allObstacles);
}

}  // namespace game
