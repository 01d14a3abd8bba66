#include "game/rivals/BotSpawner.h"

#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/main/A.h"
#include "game/rivals/Bot.h"
#include "game/rivals/Character.h"

namespace game {

void BotSpawner::Awake() {
    if (eng::SceneObject* pf = eng::Resources::Load("Main/Bot")) botPf = pf->GetComponent<Bot>();
    // Inactive ones too: while a scene wakes, the objects after this one (its own children among them)
    // are not awake yet and do not count as active.
    for (Character* c : eng::World::Get().FindObjectsOfType<Character>(true)) characters.emplace_back(c);
}

void BotSpawner::CreateBots(int count) {
    for (int i = 0; i < count; ++i) Create({0, 0, 0}, {0, 0, 0});
}

Bot* BotSpawner::Create(eng::Vector3 pos, eng::Vector3 rot) {
    if (!botPf) return nullptr;
    eng::SceneObject& o = eng::Instantiate(botPf->gameObject(), pos, eng::Quaternion::Euler(rot), &tf());
    Bot* bot = o.GetComponent<Bot>();
    if (bot) characters.emplace_back(bot);
    return bot;
}

void BotSpawner::UpdatePlace() {}
void BotSpawner::GetCharacter() {}

void BotSpawner::Bind(eng::TypeBuilder<BotSpawner>& t) {
    t.field("n", &BotSpawner::n).method("UpdatePlace", &BotSpawner::UpdatePlace);
}

// The facade's accessors of this service: declared by the spine (game/main/A.h), defined here.
BotSpawner& A::BS() {
    return BotSpawner::Instance();
}

std::vector<eng::Ref<Character>>& A::Characters() {
    // Looked up, never made: asking for the records in a scene without contestants (every game over
    // does) must not leave a spawner behind that would outlive the scene and hide the next one's.
    static eng::Ref<BotSpawner> spawner;
    static std::vector<eng::Ref<Character>> none;
    if (!spawner) spawner = eng::FindObjectOfType<BotSpawner>();
    if (!spawner) {
        none.clear();
        return none;
    }
    return spawner->characters;
}

}  // namespace game
