// The facade A's accessors of the contestants: the spine declares them (game/main/A.h) and the rivals
// define them, so the spine's own sources never include the rivals' headers.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/main/A.h"
#include "game/rivals/BotNames.h"
#include "game/rivals/BotSpawner.h"
#include "game/rivals/Character.h"
#include "game/rivals/EnvSpawner.h"

namespace game {

BotSpawner& A::BS() {
    return BotSpawner::Instance();
}
EnvSpawner& A::ES() {
    return EnvSpawner::Instance();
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
const std::vector<std::string>& A::Names() {
    return BotNames();
}

}  // namespace game
