#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/main/Singleton.h"

namespace game {

class Bot;
class Character;

/// The scene service that keeps every contestant (A::BS, A::Characters) and creates bots from the
/// "Main/Bot" template. When it wakes it lists the characters already in the scene.
class BotSpawner : public Singleton<BotSpawner> {
public:
    /// Bot count setting (not read by the spawner itself).
    int n = 0;
    /// Every contestant: the player and the bots, in the order they joined. Entries of destroyed
    /// characters read as empty.
    std::vector<eng::Ref<Character>> characters;
    /// The bot template, loaded from "Main/Bot" on waking.
    eng::Ref<Bot> botPf;

    void Awake() override;

    /// Calls Create(origin, no rotation) n times (nothing for n ≤ 0).
    void CreateBots(int n);
    /// A bot from botPf at pos with Euler angles rot (degrees), under the spawner, added to characters;
    /// nullptr when the template is missing.
    Bot* Create(eng::Vector3 pos, eng::Vector3 rot);
    /// No effect.
    void UpdatePlace();
    /// No effect.
    void GetCharacter();

    static void Bind(eng::TypeBuilder<BotSpawner>& t);
};

}  // namespace game
