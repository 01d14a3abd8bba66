#include "game/gameplay/NarrowTileStart.h"

#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/main/MB.h"

namespace game {

void NarrowTileStart::Start() {
    player = eng::FindObjectOfType<Player>();
    PMC = eng::FindObjectOfType<PlayerMovementController>();
}

void NarrowTileStart::OnTriggerEnter(eng::Collider& other) {
    if (!MB::IsPlaying()) return;  // the track acts only during the run
    if (!other.gameObject().CompareTag("Player")) return;
    AnimationController* anim = player ? player->animationController.get() : nullptr;
    if (anim) {
        lastAnimationName = anim->currentMethodName;
        anim->CautiousWalk();
    }
    if (PMC) PMC->speed = kCautiousSpeed;
    Report("enter");
}

void NarrowTileStart::OnTriggerExit(eng::Collider&) {
    // A runner falling off the strip after the run ended keeps her end-of-run speed and animation.
    if (!MB::IsPlaying()) return;
    // Any collider leaving ends the slowdown: the strip is the runner's alone.
    if (AnimationController* anim = player ? player->animationController.get() : nullptr) {
        // An activity with a prop ended on the strip (its prop was put away): she walks on.
        if (lastAnimationName == "TikTok" || lastAnimationName == "CautiousWalk" ||
            lastAnimationName == "Travel" || lastAnimationName == "Selfie" ||
            lastAnimationName == "BookWalk" || lastAnimationName == "WorkWalk" ||
            lastAnimationName == "EatBurger")
            anim->Walk();
        else
            anim->InvokeAnimationByName(lastAnimationName);
    }
    if (PMC) PMC->speed = kNormalSpeed;
    Report("exit");
}

void NarrowTileStart::Report(const char* action) const {
    if (!eng::Events::enabled()) return;
    eng::Events::Emit("zone", {{"zone", "NarrowTile"}, {"action", action}, {"resumes", lastAnimationName}});
}

void NarrowTileStart::Bind(eng::TypeBuilder<NarrowTileStart>& t) {
    t.field("lastAnimationName", &NarrowTileStart::lastAnimationName);
}

}  // namespace game
