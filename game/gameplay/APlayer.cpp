// The facade A's accessor of the runner: the spine declares it (game/main/A.h) and gameplay defines
// it, so the spine's own sources never include the runner's header.
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/gameplay/Player.h"
#include "game/main/A.h"

namespace game {

game::Player* A::Player() {
    static eng::Ref<game::Player> _Player;
    if (!_Player) _Player = eng::FindObjectOfType<game::Player>();
    return _Player.get();
}

}  // namespace game
