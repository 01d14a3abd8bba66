#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Autoplay.h"
#include "game/gameplay/BudrehMod.h"
#include "game/gameplay/ControllerGizmo.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Hacker.h"
#include "game/gameplay/Ice.h"
#include "game/gameplay/MakeUp.h"
#include "game/gameplay/NarrowTileStart.h"
#include "game/gameplay/ParticleCollider.h"
#include "game/gameplay/PickAbleClothes.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerBlocksBusterController.h"
#include "game/gameplay/PlayerCollectCubesController.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerHoleIoController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/RandMatChooser.h"
#include "game/gameplay/SkinController.h"
#include "game/gameplay/Stuffs.h"
#include "game/gameplay/Test.h"
#include "game/gameplay/TravelCollect.h"
#include "game/gameplay/TravelCollectParent.h"
#include "game/main/MB.h"
#include "game/rivals/Character.h"

namespace game {

void RegisterGameplayTypes() {
    auto& r = eng::Registry::Get();
    r.Add<Player, Character>("Player");
    r.Add<PlayerMovementController, MB>("PlayerMovementController");
    r.Add<PlayerCollissionController, eng::Behaviour>("PlayerCollissionController");
    r.Add<Girl, eng::Behaviour>("Girl");
    r.Add<AnimationController, eng::Behaviour>("AnimationController");
    r.Add<Stuffs, eng::Behaviour>("Stuffs");
    r.Add<Hacker, eng::Behaviour>("Hacker");
    r.Add<Ice, eng::Behaviour>("Ice");
    r.Add<BudrehMod, Ice>("BudrehMod");
    r.Add<NarrowTileStart, eng::Behaviour>("NarrowTileStart");
    r.Enum<TravelItems>({{TravelItems::Hat, "Hat"}, {TravelItems::Chemodan, "Chemodan"}});
    r.Add<TravelCollect, eng::Behaviour>("TravelCollect");
    r.Add<TravelCollectParent, eng::Behaviour>("TravelCollectParent");
    r.Add<MakeUp, eng::Behaviour>("MakeUp");
    r.Add<PickAbleClothes, eng::Behaviour>("PickAbleClothes");
    r.Add<RandMatChooser, eng::Behaviour>("RandMatChooser");
    r.Add<ParticleCollider, eng::Behaviour>("ParticleCollider");
    // The autoplay bot rides with the runner's template; it acts only when --autoplay is given.
    r.Add<Autoplay, eng::Behaviour>("Autoplay");
    // The template's alternate controllers (no level of the game uses them; each has a sample scene) and
    // the gizmo their samples draw.
    r.Add<PlayerHoleIoController, MB>("PlayerHoleIoController");
    r.Add<PlayerBlocksBusterController, MB>("PlayerBlocksBusterController");
    r.Add<PlayerCollectCubesController, MB>("PlayerCollectCubesController");
    r.Add<SkinController, MB>("SkinController");
    r.Add<Test, MB>("Test");
    r.Add<ControllerGizmo, eng::Behaviour>("ControllerGizmo");
}

}  // namespace game
