#pragma once
// A game world with a game controller and a bot spawner holding the given contestants, for the rivals'
// tests: the first character made is the player when asked (its record says isPlayer), the others bots.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/gameplay/GameWorld.h"
#include "game/gameplay/Player.h"
#include "game/main/GameController.h"
#include "game/rivals/Bot.h"
#include "game/rivals/BotSpawner.h"
#include "game/rivals/HWP.h"

namespace rivalstest {

class RivalsWorld : public gametest::GameWorld {
protected:
    RivalsWorld() {
        gc = &eng::SceneObject::Create("GameController").AddComponent<game::GameController>();
        spawnerObject = &eng::SceneObject::Create("BotSpawner");
    }
    /// Makes the spawner (which lists the characters made so far, as in a loaded scene).
    game::BotSpawner& Spawner() { return spawnerObject->AddComponent<game::BotSpawner>(); }
    /// A player character (its record marked isPlayer), with an HWP when asked.
    game::Player& MakePlayer(bool withHwp = false) {
        auto& o = eng::SceneObject::Create("Player");
        if (withHwp) o.AddComponent<game::HWP>();
        auto& p = o.AddComponent<game::Player>();
        p.data->isPlayer = true;
        return p;
    }
    /// A bot character, with an HWP when asked.
    game::Bot& MakeBot(const std::string& name, bool withHwp = false) {
        auto& o = eng::SceneObject::Create(name);
        if (withHwp) o.AddComponent<game::HWP>();
        return o.AddComponent<game::Bot>();
    }

    game::GameController* gc = nullptr;
    eng::SceneObject* spawnerObject = nullptr;
};

}  // namespace rivalstest
