#include "game/ui/CanvasController.h"

#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/gameplay/Player.h"
#include "game/level/LevelSpawner.h"
#include "game/main/A.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/rivals/LeaderBoard.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"

namespace game {

namespace {

void EmitScreen(const char* name) {
    eng::Events::Emit("screen", {{"name", name}});
}

}  // namespace

void CanvasController::Start() {
    Show(menu.get());
    Hide(hud.get());
    Hide(gameOverComplete.get());
    Hide(gameOverUnCompleted.get());
    Hide(newBest.get());
    Hide(levelCompleted.get());
    Hide(pause.get());
    // The menu shows the title alone; the counter and meter appear with the HUD.
    ShowGraphics(hide1.get(), false);
    ShowGraphics(hide2.get(), false);
    if (menu) EmitScreen("menu");
    ReadPlayerName();
}

void CanvasController::PauseKeys() {
    if (!eng::Input::KeyPressed(eng::Key::Escape) && !eng::Input::KeyPressed(eng::Key::P)) return;
    // A text field being typed into keeps its keys (Escape ends the edit there, P is a letter).
    if (eng::UiSystem* ui = eng::UiSystem::Current(); ui && ui->focused()) return;
    if (GameController::State == GameState::Playing)
        Pause(0);
    else if (GameController::State == GameState::Pause)
        Resume(0);
}

void CanvasController::Update() {
    PauseKeys();
    if (GameController::State != GameState::Playing) return;
    if (hudLeaderBoard) {
        LeaderBoardData::GetDatas(hudDatas);
        HudLeaderBoard(hudDatas);
    }
    if (!hudTime) return;
    time += DT();
    const float remaining = GameController::GameTime - time;
    if (remaining > 0) {
        HudTime(remaining);
    } else {
        HudTime(0);
        GameController::Instance().GameOver(true);
    }
}

void CanvasController::FtData(FormatTxt* txt, float data) {
    if (txt) txt->Data(data);
}
void CanvasController::HudLeaderBoard(const LeaderBoardDatas& datas) {
    if (hudLeaderBoard) hudLeaderBoard->Data(datas);
}
void CanvasController::HudScore(float score) {
    FtData(hudScore.get(), score);
}
void CanvasController::HudBest(float best) {
    FtData(hudBest.get(), best);
}
void CanvasController::HudCoin(int coin) {
    FtData(hudCoin.get(), float(coin));
}
void CanvasController::HudDiamond(int diamond) {
    FtData(hudDiamond.get(), float(diamond));
}
void CanvasController::HudKills(int kills) {
    FtData(hudKills.get(), float(kills));
}
void CanvasController::HudLife(int life) {
    FtData(hudLife.get(), float(life));
}
void CanvasController::HudTime(float t) {
    if (hudTime) hudTime->Data(t);
}
void CanvasController::HudLevelBar(int level, float progressScore, float progressBest,
                                   const std::string& progressText, int stage) {
    if (hudLevelBar) hudLevelBar->Data(level, progressScore, progressBest, progressText, stage);
}

void CanvasController::ShowHud() {
    Hide(menu.get());
    Show(hud.get());
    ShowGraphics(hide1.get(), true);
    ShowGraphics(hide2.get(), true);
    if (hud) EmitScreen("hud");
}

void CanvasController::Show(eng::SceneObject* o) {
    if (o) o->SetActive(true);
}
void CanvasController::Hide(eng::SceneObject* o) {
    if (o) o->SetActive(false);
}
void CanvasController::Show(eng::Component* c) {
    if (c) c->gameObject().SetActive(true);
}
void CanvasController::Hide(eng::Component* c) {
    if (c) c->gameObject().SetActive(false);
}

bool CanvasController::HasLevelCompletedScreen() const {
    return bool(levelCompleted);
}

void CanvasController::HideHudBoard() {
    if (eng::SceneObject* panel = hudBoard.get())
        panel->SetActive(false);
    else if (LeaderBoard* board = hudLeaderBoard.get())
        board->gameObject().SetActive(false);
}

void CanvasController::HideCounterAndMeter() {
    // Out of sight but alive: the result screens sit where the counter and meter were drawn.
    ShowGraphics(hide1.get(), false);
    ShowGraphics(hide2.get(), false);
}

void CanvasController::ShowGraphics(eng::SceneObject* o, bool shown) {
    if (!o) return;
    for (eng::Graphic* g : o->GetComponentsInChildren<eng::Graphic>(true)) g->SetEnabled(shown);
}

void CanvasController::ReadPlayerName() {
    eng::SceneObject* o = eng::World::Get().Find("PlayerName");
    if (!o) return;
    playerNameInp = o->GetComponent<eng::InputField>();
    if (!playerNameInp) return;
    GameController::PlayerName = ExtensionData::Str(Data::PlayerName);
    playerNameInp->SetText(GameController::PlayerName);
}

void CanvasController::Play() {
    if (playerNameInp) GameController::PlayerName = playerNameInp->text;
    ExtensionData::Set(Data::PlayerName, GameController::PlayerName);
    LeaderBoardData::SetPlayerData(GameController::PlayerName);
    GameController::Instance().Play();
}

void CanvasController::GameOver(float t, float score, float best, int level, const LeaderBoardDatas& datas,
                                bool isComplete) {
    StartSequence(GameOverSequence(t, score, best, level, datas, isComplete));
}
void CanvasController::NewBest(float t, float score, int level, const LeaderBoardDatas& datas) {
    StartSequence(NewBestSequence(t, score, level, datas));
}
void CanvasController::LevelCompleted(float t, int level, const LeaderBoardDatas& datas) {
    StartSequence(LevelCompletedSequence(t, level, datas));
}

void CanvasController::EmitBoard(const char* screen, const LeaderBoardDatas& datas) {
    if (!eng::Events::enabled()) return;
    LeaderBoardDatas sorted;
    for (const auto& d : datas)
        if (d && d->isLive) sorted.push_back(d);
    LeaderBoardData::Sort(sorted);
    nlohmann::json rows = nlohmann::json::array();
    for (size_t i = 0; i < sorted.size(); ++i)
        rows.push_back({{"place", int(i) + 1},
                        {"name", sorted[i]->name},
                        {"score", sorted[i]->score},
                        {"player", sorted[i]->isPlayer}});
    eng::Events::Emit("board", {{"screen", screen}, {"rows", std::move(rows)}});
}
void CanvasController::Pause(float t) {
    StartSequence(PauseSequence(t));
}
void CanvasController::Resume(float t) {
    StartSequence(ResumeSequence(t));
}
void CanvasController::Replay(float t) {
    StartSequence(ReplaySequence(t));
}

eng::Sequence CanvasController::GameOverSequence(float t, float score, float best, int level,
                                                 LeaderBoardDatas datas, bool isComplete) {
    co_await eng::WaitSeconds{t};
    game::GameOver* screen = isComplete ? gameOverComplete.get() : gameOverUnCompleted.get();
    if (!screen) co_return;
    Hide(hud.get());
    HideCounterAndMeter();
    Show(screen);
    screen->Data(score, best, level, datas);
    screen->ShowFollowers(ExtensionData::I(Data::Followers));
    const char* name = isComplete ? "gameOverComplete" : "gameOverUnCompleted";
    EmitScreen(name);
    EmitBoard(name, datas);
}

eng::Sequence CanvasController::NewBestSequence(float t, float score, int level, LeaderBoardDatas datas) {
    co_await eng::WaitSeconds{t};
    if (!newBest) co_return;
    Hide(hud.get());
    HideCounterAndMeter();
    Show(newBest.get());
    newBest->Data(score, level);
    EmitScreen("newBest");
    EmitBoard("newBest", datas);
}

eng::Sequence CanvasController::LevelCompletedSequence(float t, int level, LeaderBoardDatas datas) {
    co_await eng::WaitSeconds{t};
    if (!levelCompleted) co_return;
    Hide(hud.get());
    Show(levelCompleted.get());
    levelCompleted->Data(level, datas);
    Hide(hide1.get());
    Hide(hide2.get());
    Hide(hide3.get());
    const game::Player* player = A::Player();
    const int start = player ? player->startFollowers : 0;
    if (followerCount) followerCount->text = game::Player::ShortNumber(start);
    if (newFollowerCount) {
        newFollowerCount->text = GameController::LastResult.GainText();
        if (!GameController::LastResult.won())
            newFollowerCount->color = {1, 0.54f, 0.5f, 1};  // the title's red
    }
    // Already stored with the next level when the level was completed; unchanged unless the total was
    // edited during the wait.
    ExtensionData::Set(Data::Followers, GameController::Followers);
    EmitScreen("levelCompleted");
    EmitBoard("levelCompleted", datas);
}

eng::Sequence CanvasController::PauseSequence(float t) {
    co_await eng::WaitSeconds{t};
    // Idempotent: a request while paused (the pause tap and the page hidden in the same frame) must not
    // remember Pause as the state to go back to.
    if (!pause || GameController::State == GameState::Pause) co_return;
    Show(pause.get());
    eng::Time::timeScale(0);
    tmpGs = GameController::State;
    GameController::SetState(GameState::Pause);
    EmitScreen("pause");
}

eng::Sequence CanvasController::ResumeSequence(float t) {
    co_await eng::WaitSeconds{t};
    if (!pause || GameController::State != GameState::Pause) co_return;
    Hide(pause.get());
    eng::Time::timeScale(1);
    GameController::SetState(tmpGs);
    EmitScreen("resume");
}

eng::Sequence CanvasController::ReplaySequence(float t) {
    co_await eng::WaitSeconds{t};
    eng::Time::timeScale(1);
    eng::World::Get().LoadScene("Main");
}

void CanvasController::Bind(eng::TypeBuilder<CanvasController>& t) {
    t.field("menu", &CanvasController::menu)
        .field("hud", &CanvasController::hud)
        .field("gameOverComplete", &CanvasController::gameOverComplete)
        .field("gameOverUnCompleted", &CanvasController::gameOverUnCompleted)
        .field("newBest", &CanvasController::newBest)
        .field("levelCompleted", &CanvasController::levelCompleted)
        .field("pause", &CanvasController::pause)
        .field("hudTime", &CanvasController::hudTime)
        .field("hudKills", &CanvasController::hudKills)
        .field("hudScore", &CanvasController::hudScore)
        .field("hudBest", &CanvasController::hudBest)
        .field("hudDiamond", &CanvasController::hudDiamond)
        .field("hudCoin", &CanvasController::hudCoin)
        .field("hudLife", &CanvasController::hudLife)
        .field("hudLevelBar", &CanvasController::hudLevelBar)
        .field("hudLeaderBoard", &CanvasController::hudLeaderBoard)
        .field("hudBoard", &CanvasController::hudBoard)
        .field("hide1", &CanvasController::hide1)
        .field("hide2", &CanvasController::hide2)
        .field("hide3", &CanvasController::hide3)
        .field("followerCount", &CanvasController::followerCount)
        .field("newFollowerCount", &CanvasController::newFollowerCount)
        .method("Play", &CanvasController::Play)
        .method("ShowHud", &CanvasController::ShowHud);
}

}  // namespace game

namespace game {

void CanvasController::OnApplicationPause(bool paused) {
    if (paused && IsPlaying()) Pause(0);
}

// The facade's accessors of this service: declared by the spine (game/main/A.h), defined here.
CanvasController& A::CC() {
    return CanvasController::Instance();
}

ScreenFlow& A::Screens() {
    return CanvasController::Instance();
}

ScreenFlow* A::SceneScreens() {
    return eng::FindObjectOfType<CanvasController>();
}

}  // namespace game
