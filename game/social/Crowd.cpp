#include "game/social/Crowd.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/level/LevelSpawner.h"
#include "game/social/Fan.h"

namespace game {

void Crowd::Start() {
    // Fisher-Yates with the game's generator, so a seeded run shows the same fans.
    for (int i = int(Fans.size()) - 1; i > 0; --i) std::swap(Fans[i], Fans[eng::Random::Range(0, i + 1)]);
    player = eng::FindObjectOfType<Player>();
    ShowFans(1);
}

void Crowd::ShowFans(int count) {
    // The collision rules through the level spawner, as the level wires them; a scene without a
    // spawner (a test, a sample) still has its rules found by type.
    PlayerCollissionController* rules = nullptr;
    if (LevelSpawner* ls = eng::FindObjectOfType<LevelSpawner>()) rules = ls->collController.get();
    if (!rules) rules = eng::FindObjectOfType<PlayerCollissionController>();
    int n = std::min(count, int(Fans.size()));
    for (int i = 0; i < n; ++i) {
        ShowFanByIndex(i);
        eng::SceneObject* go = Fans[i].get();
        Fan* fan = go ? go->GetComponent<Fan>() : nullptr;
        if (!fan || !rules) continue;
        eng::Ref<Fan> ref(fan);
        if (std::find(rules->Fans.begin(), rules->Fans.end(), ref) == rules->Fans.end())
            rules->Fans.push_back(ref);
    }
}

void Crowd::ShowFanByIndex(int i) {
    if (i < 0 || i >= int(Fans.size())) return;
    if (eng::SceneObject* go = Fans[i].get()) go->SetActive(true);
}

void Crowd::Bind(eng::TypeBuilder<Crowd>& t) {
    t.field("Fans", &Crowd::Fans).field("NumberOfFan", &Crowd::NumberOfFan);
}

}  // namespace game
