#include "game/gameplay/Player.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Vis.h"
#include "game/level/LevelSpawner.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/LevelResult.h"
#include "game/social/TextParentMoveMent.h"

namespace game {

std::string Player::ShortNumber(int n) {
    return LevelResult::ShortNumber(n);
}

void Player::Awake() {
    materialIndex = eng::Random::Range(0, 2);
}

void Player::Start() {
    textParent = eng::FindObjectOfType<TextParentMoveMent>();
    PMC = eng::FindObjectOfType<PlayerMovementController>();
    PCC = eng::FindObjectOfType<PlayerCollissionController>();
    girl = eng::FindObjectOfType<Girl>();
    // The counter lives in the HUD (another template): without a scene value it is the text group's
    // follower number.
    if (!MainText && textParent && textParent->TextFollowers)
        MainText = textParent->TextFollowers->GetComponent<eng::Text>();
    // The callback stays in the controller's list, so it holds a Ref and tests it before use
    // instead of capturing a bare pointer to this runner.
    eng::Ref<Player> self(this);
    Singleton<GameController>::Instance().OnGameStart.push_back([self](GameController&) {
        if (self) self->OnGameStart();
    });
    Invoke("SetTotalFollowers", 0.01f);
}

void Player::Update() {
    if (tf().position().y < 0) GameController::Instance().GameOver(true);
    if (IsDown()) mp = MP();
    // On the stage she celebrates a level that gained followers, and is cross about one that did not.
    if (IsLevelCompleted() && PMC && PMC->IsFinishPos && animationController) {
        if (GameController::LastResult.won())
            animationController->Win();
        else
            animationController->Angry();
    }
    if (IsGameOver() && animationController) animationController->Angry();
}

void Player::SetFollowers(int number) {
    // The net count has no floor: a loss of 600000 from 0 leaves -600000 here. The saved total is
    // summed in 64 bits and clamped, so a gain near INT32_MAX stops there instead of wrapping.
    Followers += number;
    // The saved total carries the level's gains and losses as they happen, never below zero.
    GameController::Followers =
        std::max(0, int(std::clamp<long long>((long long)GameController::Followers + number, 0, INT32_MAX)));
    if (number >= 1) {
        LevelSpawner& ls = LevelSpawner::Instance();
        if (eng::SceneObject* pf = ls.plusTxt.get(); pf && ls.adding) {
            eng::SceneObject& pop = eng::Instantiate(*pf, &ls.adding->transform());
            // The amount goes into the pop-up's first child; a template without children is still
            // created, with its text untouched.
            if (pop.transform().childCount() > 0)
                Vis::SetText(ChildGo(pop, {0}), "+" + ConvertToShortNumber(number));
        }
    }
    if (textParent) textParent->ChangeScale = true;
    SetTotalFollowers();
    if (eng::Events::enabled())
        eng::Events::Emit("followers", {{"followers", Followers}, {"total", GameController::Followers}});
}

void Player::SetTotalFollowers() {
    if (MainText) MainText->text = ConvertToShortNumber(GameController::Followers);
}

std::string Player::ConvertToShortNumber(int number) {
    ret = ShortNumber(number);
    return ret;
}

void Player::MouseButtonDown() {
    mp = MP();
}

void Player::OnGameStart() {
    if (animationController) animationController->Walk();
}

// SetTotalFollowers has to stay registered under this string, because Start asks for it by name
// through Invoke.
void Player::Bind(eng::TypeBuilder<Player>& t) {
    t.field("MainText", &Player::MainText)
        .field("Followers", &Player::Followers)
        .field("ModelNum", &Player::ModelNum)
        .field("startFollowers", &Player::startFollowers)
        .method("SetTotalFollowers", &Player::SetTotalFollowers)
        .method("MouseButtonDown", &Player::MouseButtonDown);
}

// The facade's accessors of the runner: declared by the spine (game/main/A.h), defined here.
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

// The player's record: declared with the record by the spine (game/main/LeaderBoardData.h), defined
// here with the runner that carries it.
void LeaderBoardData::SetPlayerData(const std::string& playerName) {
    game::Player* player = A::Player();
    if (!player) return;
    player->CreateName(
        std::make_shared<LeaderBoardData>(playerName, 0.0f, 0.0f, true, true, A::GC().playerCol));
}

}  // namespace game
