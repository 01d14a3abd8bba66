#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Hacker.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Stuffs.h"
#include "game/main/MB.h"
#include "game/platform/Autoplay.h"

namespace game {

void RegisterGameplayTypes() {
    auto& r = eng::Registry::Get();
    r.Add<Player, MB>("Player");
    r.Add<PlayerMovementController, MB>("PlayerMovementController");
    r.Add<PlayerCollissionController, eng::Behaviour>("PlayerCollissionController");
    r.Add<Girl, eng::Behaviour>("Girl");
    r.Add<AnimationController, eng::Behaviour>("AnimationController");
    r.Add<Stuffs, eng::Behaviour>("Stuffs");
    r.Add<Hacker, eng::Behaviour>("Hacker");
    // The autoplay bot rides with the runner's template; it acts only when --autoplay is given.
    r.Add<Autoplay, eng::Behaviour>("Autoplay");
}

}  // namespace game
