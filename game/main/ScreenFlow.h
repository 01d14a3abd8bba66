#pragma once
#include <string>

#include "game/main/LeaderBoardData.h"

namespace game {

/// The screens as the game controller drives them: the HUD's numbers at the run's start, the switch
/// from the menu to play, and the result screens at its end. The ui's CanvasController is the one
/// implementation; A::Screens() is the scene's (made on demand, as every service is), A::SceneScreens()
/// the scene's if it has one. The spine talks to the screens through this, so it includes nothing of ui.
class ScreenFlow {
public:
    virtual void HudScore(float score) = 0;
    virtual void HudBest(float best) = 0;
    virtual void HudCoin(int coin) = 0;
    virtual void HudDiamond(int diamond) = 0;
    virtual void HudKills(int kills) = 0;
    virtual void HudLife(int life) = 0;
    virtual void HudLevelBar(int level, float progressScore, float progressBest,
                             const std::string& progressText, int stage) = 0;
    /// Hides the menu, shows the HUD.
    virtual void ShowHud() = 0;
    /// The start button's work: takes the typed name, then starts play.
    virtual void Play() = 0;
    /// After `time` seconds: the pause is over (pass 0 while paused).
    virtual void Resume(float time) = 0;
    /// After `time` seconds: the game-over screen (isComplete picks which) with the board of `datas`.
    virtual void GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas,
                          bool isComplete) = 0;
    /// After `time` seconds: the new-best screen.
    virtual void NewBest(float time, float score, int level, const LeaderBoardDatas& datas) = 0;
    /// After `time` seconds: the level-completed screen.
    virtual void LevelCompleted(float time, int level, const LeaderBoardDatas& datas) = 0;
    /// Whether the scene has a level-completed screen (a scene without one keeps its followers out of
    /// the store).
    virtual bool HasLevelCompletedScreen() const = 0;
    /// Takes the HUD's live board (its whole panel, when it has one) out of sight: the finish's post
    /// covers its place.
    virtual void HideHudBoard() = 0;
    /// After `time` seconds: the scene "Main" is loaded again.
    virtual void Replay(float time) = 0;

protected:
    ~ScreenFlow() = default;
};

}  // namespace game
