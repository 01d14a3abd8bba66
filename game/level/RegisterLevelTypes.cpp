/*
 * Registers the level spawner, the camera types and one enum, then calls RegisterBuilderTypes, so
 * one call covers both groups.
 */
#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/level/BuilderTypes.h"
#include "game/level/CamRot.h"
#include "game/level/CameraController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"

namespace game {

void RegisterLevelTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<HackerX>(
        {{HackerX::a, "a"}, {HackerX::b, "b"}, {HackerX::c, "c"}, {HackerX::d, "d"}, {HackerX::e, "e"}});
    // Each singleton base is entered before the class built on it, giving the chain LevelSpawner,
    // Singleton<LevelSpawner>, MB.
    r.Add<Singleton<LevelSpawner>, MB>("Singleton<LevelSpawner>");
    r.Add<LevelSpawner, Singleton<LevelSpawner>>("LevelSpawner");
    r.Add<Singleton<CameraController>, MB>("Singleton<CameraController>");
    r.Add<CameraController, Singleton<CameraController>>("CameraController");
    r.Add<CamRot, MB>("CamRot");
    RegisterBuilderTypes();
}

}  // namespace game
