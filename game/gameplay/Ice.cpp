#include "game/gameplay/Ice.h"

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Vis.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"
#include "game/social/CommentManager.h"
#include "game/social/Fan.h"

namespace game {

void Ice::Start() {
    player = eng::FindObjectOfType<Player>();
    PMC = eng::FindObjectOfType<PlayerMovementController>();
}

void Ice::OnTriggerEnter(eng::Collider& other) {
    if (!MB::IsPlaying()) return;  // the track acts only during the run
    if (!other.gameObject().CompareTag("Player")) return;
    LevelSpawner& ls = LevelSpawner::Instance();
    if (Girl* g = ls.girl.get()) g->Slide();
    SwitchOffCollider();
    if (CommentManager* comm = ls.commManager.get()) {
        comm->DoubleViewers();
        comm->laughComms = true;
    }
    BooFans();
    ReportEntry("Ice");
}

void Ice::SwitchOffCollider() {
    if (eng::Collider* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
}

void Ice::BooFans() {
    PlayerCollissionController* rules = LevelSpawner::Instance().collController.get();
    if (!rules) return;
    for (const eng::Ref<Fan>& fan : rules->Fans)
        if (fan) fan->Negative();
}

void Ice::ReportEntry(const char* zone) const {
    if (!eng::Events::enabled()) return;
    eng::Vector3 p = transform().position();
    eng::Events::Emit("zone", {{"zone", zone}, {"action", "enter"}, {"x", p.x}, {"z", p.z}});
}

void Ice::PsBack() {
    if (eng::SceneObject* ps = LevelSpawner::Instance().goodPs.get()) Vis::PlayParticles(*ps);
}

void Ice::Bind(eng::TypeBuilder<Ice>& t) {
    t.method("PsBack", &Ice::PsBack);
}

}  // namespace game
