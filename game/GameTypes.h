#pragma once
// Registration of the game's component types, one function per subsystem folder.
#include "engine/anim/Anim.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace game {

void RegisterMainTypes();      // game/main: controller, data, singletons
void RegisterRivalsTypes();    // game/rivals: records, characters and bots, waypoint HUD, boards
void RegisterGameplayTypes();  // game/gameplay: runner, movement, collisions, girl
void RegisterLevelTypes();     // game/level: spawner, camera rig
void RegisterSocialTypes();    // game/social: meter, floating texts, feed, fans, finish
void RegisterUiTypes();        // game/ui: screen flow, settings panel, HUD widgets, result panels
void RegisterPlatformTypes();  // game/platform: boot, services glue

/// All of the above, in dependency order.
inline void RegisterGameTypes() {
    RegisterMainTypes();
    RegisterRivalsTypes();
    RegisterGameplayTypes();
    RegisterLevelTypes();
    RegisterSocialTypes();
    RegisterUiTypes();
    RegisterPlatformTypes();
}

/// The engine's types and the game's: what a world running the game needs (the app, tests, benchmarks).
/// Registering twice is harmless.
inline void RegisterAllTypes() {
    eng::RegisterCoreTypes();
    eng::RegisterPhysicsTypes();
    eng::RegisterAnimTypes();
    eng::RegisterRenderTypes();
    eng::RegisterUiTypes();
    RegisterGameTypes();
}

}  // namespace game
