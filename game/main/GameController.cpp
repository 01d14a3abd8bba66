#include "game/main/GameController.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/ui/UiSystem.h"
#include "game/main/A.h"
#include "game/main/ExtensionData.h"
#include "game/main/RunOptions.h"
#include "game/main/ScreenFlow.h"
#include "game/toolkit/M.h"

namespace game {

namespace {

// A stored count below the lowest value the game writes (level 0, a negative follower total) comes from
// elsewhere: the run plays the key's default instead, with a warning. Both totals of a level then lie in
// 0..INT_MAX, so the gain shown at its end (end total minus start total) cannot overflow.
int StoredAtLeast(Data key, int lowest) {
    const int stored = ExtensionData::I(key);
    if (stored >= lowest) return stored;
    int fallback = lowest;
    for (const auto& [k, v] : GameController::Datas())
        if (k == key) fallback = std::get<int>(v);
    eng::Log::Warning(std::string("stored ") + DataKey(key) + " " + std::to_string(stored) + " is below " +
                      std::to_string(lowest) + "; " + std::to_string(fallback) + " is used");
    return fallback;
}

}  // namespace

void GameController::SetState(GameState next) {
    GameState from = State;
    State = next;
    eng::Events::Emit("state", {{"state", GameStateName(next)}, {"from", GameStateName(from)}});
    if (StateListener) StateListener(next);
}

const std::vector<std::pair<Data, DataValue>>& GameController::Datas() {
    static const std::vector<std::pair<Data, DataValue>> datas = {
        {Data::IsWin, true},
        {Data::Score, 0.0f},
        {Data::Best, 0.0f},
        {Data::Level, 1},
        {Data::Diamond, 0},
        {Data::Coin, 0},
        {Data::PlayerName, std::string("Player")},
        {Data::IsVibration, true},
        {Data::PlayerSkinIdx, 0},
        {Data::LevelIdx, -1},
        {Data::ShiftLerp, 1.0f},
        {Data::Crowd, true},
        {Data::Followers, 0},
        {Data::PlayerCol, Bytes(244, 67, 54, 255)},
    };
    return datas;
}

float GameController::Best() {
    return ExtensionData::F(Data::Best);
}
bool GameController::IsWin() {
    return ExtensionData::B(Data::IsWin);
}

int GameController::NextLevel(int level) {
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

std::string GameController::LevelName(int level) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "level_%05d", level);
    return buf;
}

std::vector<eng::Color> GameController::DefaultBotCols() {
    return {Bytes(233, 30, 99, 255),  Bytes(156, 39, 176, 255),  Bytes(103, 58, 183, 255),
            Bytes(63, 81, 181, 255),  Bytes(33, 150, 243, 255),  Bytes(3, 169, 244, 255),
            Bytes(0, 188, 212, 255),  Bytes(0, 150, 136, 255),   Bytes(76, 175, 80, 255),
            Bytes(139, 195, 74, 255), Bytes(205, 220, 57, 255),  Bytes(255, 235, 59, 255),
            Bytes(255, 193, 7, 255),  Bytes(255, 152, 0, 255),   Bytes(255, 87, 34, 255),
            Bytes(121, 85, 72, 255),  Bytes(158, 158, 158, 255), Bytes(96, 125, 139, 255)};
}

void GameController::Awake() {
    eng::Time::targetFrameRate(60);
}

void GameController::Start() {
    SetState(GameState::Starting);
    GameTime = gameTime;

    Score = ExtensionData::F(Data::Score);
    Coin = ExtensionData::I(Data::Coin);
    Diamond = ExtensionData::I(Data::Diamond);
    Level = RunOptions::level > 0 ? RunOptions::level : StoredAtLeast(Data::Level, 1);
    IsVibration = ExtensionData::B(Data::IsVibration);
    PlayerSkinIdx = ExtensionData::I(Data::PlayerSkinIdx);
    Kills = 0;
    Life = 1;
    ShiftLerp = ExtensionData::F(Data::ShiftLerp);
    Crowd = ExtensionData::B(Data::Crowd);
    Followers = StoredAtLeast(Data::Followers, 0);
    if (eng::Prefs::HasKey(DataKey(Data::PlayerCol)))
        playerCol = PlayerCol = ExtensionData::Col(Data::PlayerCol);
    else
        PlayerCol = playerCol;

    ScreenFlow& screens = A::Screens();
    screens.HudScore(Score);
    screens.HudBest(Best());
    screens.HudCoin(Coin);
    screens.HudDiamond(Diamond);
    screens.HudKills(Kills);
    screens.HudLife(Life);
    screens.HudLevelBar(Level, 0, 0, "", 1);

    A::BuildLevel();
    OnGameStarted();
    A::StartFollowers(Followers);
}

bool GameController::PressForGame() {
    // A press on a widget (the name field, the settings button) belongs to that widget.
    return eng::Input::PointerDown() && !eng::UI::PointerOverInteractive();
}

void GameController::Update() {
    // The first press goes the start button's way, so the name typed on the menu is taken and stored.
    // A tap either presses a button or starts (resumes) the run: the press that did it is the game's, so
    // a button that the run's screen shows under the finger is not pressed by it too.
    if (State == GameState::Starting && !isStartButton && PressForGame()) {
        eng::UI::ClaimPress();
        A::Screens().Play();
    }
    if (State == GameState::Pause && !isPauseButton && PressForGame()) {
        eng::UI::ClaimPress();
        A::Screens().Resume(0);
    }
}

void GameController::Play() {
    SetState(GameState::Playing);
    A::PlayerPress();
    A::Screens().ShowHud();
    OnGameStart.Raise(*this);
}

void GameController::GameOver(bool isComplete) {
    GameOver(isComplete, LeaderBoardData::GetDatas());
}

LevelResult GameController::ResultNow(const LeaderBoardDatas& ranking) {
    return LevelResult::Of(ranking, A::StartFollowers(), Followers);
}

void GameController::GameOver(bool isComplete, const LeaderBoardDatas& datas) {
    if (State != GameState::Playing) return;
    // The run's score is what it gained in this level before it ended (never below 0): the best of these
    // is stored, and beating it shows the new-best screen.
    LastResult = ResultNow(datas);
    Score = float(std::max(0, LastResult.netGain));
    OnGameFinished(false);
    LeaderBoardData::RemoveNames();
    SetState(GameState::GameOver);
    ExtensionData::Set(Data::IsWin, false);
    ExtensionData::Set(Data::Score, 0.0f);
    ScreenFlow& screens = A::Screens();
    if (Best() < Score) {
        ExtensionData::Set(Data::Best, Score);
        if (isNewBest) {
            screens.NewBest(gameOverWaitTime, Score, Level, datas);
            return;
        }
    }
    screens.GameOver(gameOverWaitTime, Score, Best(), Level, datas, isComplete);
}

void GameController::LevelCompleted() {
    LevelCompleted(LeaderBoardData::GetDatas());
}

void GameController::LevelCompleted(const LeaderBoardDatas& datas) {
    if (State != GameState::Playing) return;
    OnGameFinished(true);
    // What the player did comes first: the finish's sound, show and post, and the card, follow it.
    LastResult = ResultNow(datas);
    if (eng::Events::enabled())
        eng::Events::Emit("result", {{"place", LastResult.place},
                                     {"contestants", LastResult.contestants},
                                     {"gain", LastResult.netGain},
                                     {"won", LastResult.won()}});
    SetState(GameState::LevelCompleted);
    ExtensionData::Set(Data::IsWin, true);
    ExtensionData::Set(Data::Score, Score);
    // The next level and the followers it starts with are stored in this frame, so they reach the store
    // in one write: a quit or kill during the result screen's wait keeps both or neither. Gates and
    // pickups stop counting once the state has left Playing, so the total is final here. As before,
    // a scene without a level-completed screen keeps its followers out of the store.
    ScreenFlow& screens = A::Screens();
    ExtensionData::Set(Data::Level, NextLevel(Level));
    // A level chosen on the command line goes on to the next one (the store, read only, keeps its own).
    if (RunOptions::level > 0) RunOptions::level = NextLevel(Level);
    if (screens.HasLevelCompletedScreen()) ExtensionData::Set(Data::Followers, Followers);
    screens.LevelCompleted(levelCompletedWaitTime, Level, datas);
}

void GameController::OnApplicationQuit() {
    eng::Time::timeScale(1);
    ExtensionData::Set(Data::Score, 0.0f);
}

void GameController::OnGameStarted() {
    if (eng::Prefs::GetInt("LevelZero", 0) == 0) {
        eng::Prefs::SetInt("LevelZero", 1);
        A::Progression(ProgressionStatus::Start, LevelName(0));
        A::Progression(ProgressionStatus::Complete, LevelName(0));
    }
    A::Progression(ProgressionStatus::Start, LevelName(Level));
}

void GameController::OnGameFinished(bool isLevelComplete) {
    A::Progression(isLevelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, LevelName(Level),
                   M::TruncateInt(Score));
}

void GameController::Bind(eng::TypeBuilder<GameController>& t) {
    t.field("isStartButton", &GameController::isStartButton)
        .field("isNewBest", &GameController::isNewBest)
        .field("isPauseButton", &GameController::isPauseButton)
        .field("gameTime", &GameController::gameTime)
        .field("gameOverWaitTime", &GameController::gameOverWaitTime)
        .field("levelCompletedWaitTime", &GameController::levelCompletedWaitTime)
        .field("isLbhBgColConst", &GameController::isLbhBgColConst)
        .field("LbhPlayerCol", &GameController::LbhPlayerCol)
        .field("LbhBotCol", &GameController::LbhBotCol)
        .field("isLbgNameUseCol", &GameController::isLbgNameUseCol)
        .field("LbgPlayerCol", &GameController::LbgPlayerCol)
        .field("LbgBotCol", &GameController::LbgBotCol)
        .field("showFollowLive", &GameController::showFollowLive)
        .field("followType", &GameController::followType)
        .field("isNameUppercase", &GameController::isNameUppercase)
        .field("playerCol", &GameController::playerCol)
        .field("botCols", &GameController::botCols)
        .field("companyName", &GameController::companyName)
        .field("companyWebSite", &GameController::companyWebSite)
        .field("productName", &GameController::productName)
        .field("version", &GameController::version)
        .field("screenshotName", &GameController::screenshotName)
        .method("Play", &GameController::Play)
        .method("LevelCompleted", static_cast<void (GameController::*)()>(&GameController::LevelCompleted))
        .method("OnGameStarted", &GameController::OnGameStarted)
        // The level spawner loads its templates on its first frame; the controller's first frame builds
        // the level from them, so it comes later.
        .order(100);
}

}  // namespace game
