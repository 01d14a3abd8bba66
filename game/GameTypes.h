#pragma once
// Registration of the game's component types, one function per subsystem folder.

namespace game {

void RegisterMainTypes();      // game/main: controller, data, singletons, screen flow
void RegisterGameplayTypes();  // game/gameplay: runner, movement, collisions, girl
void RegisterLevelTypes();     // game/level: spawner, camera rig
void RegisterSocialTypes();    // game/social: meter, floating texts, feed, fans, finish
void RegisterUiTypes();        // game/ui: HUD widgets and result panels
void RegisterPlatformTypes();  // game/platform: boot, services glue

/// All of the above, in dependency order.
inline void RegisterGameTypes() {
    RegisterMainTypes();
    RegisterGameplayTypes();
    RegisterLevelTypes();
    RegisterSocialTypes();
    RegisterUiTypes();
    RegisterPlatformTypes();
}

}  // namespace game
