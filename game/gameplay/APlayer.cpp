// The facade A's accessors of the runner and the spine's calls into her: the spine declares them
// (game/main/A.h, game/main/LeaderBoardData.h) and gameplay defines them, so the spine's own sources
// never include the runner's header.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/gameplay/Player.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"

namespace game {

game::Player* A::Player() {
    static eng::Ref<game::Player> _Player;
    if (!_Player) _Player = eng::FindObjectOfType<game::Player>();
    return _Player.get();
}

int A::StartFollowers() {
    const game::Player* player = Player();
    return player ? player->startFollowers : 0;
}

void A::StartFollowers(int followers) {
    if (game::Player* player = Player()) player->startFollowers = followers;
}

void A::PlayerPress() {
    if (game::Player* player = Player()) player->MouseButtonDown();
}

void LeaderBoardData::SetPlayerData(const std::string& playerName) {
    game::Player* player = A::Player();
    if (!player) return;
    player->CreateName(
        std::make_shared<LeaderBoardData>(playerName, 0.0f, 0.0f, true, true, A::GC().playerCol));
}

}  // namespace game
