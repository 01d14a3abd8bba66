#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/main/GameState.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/ScreenFlow.h"
#include "game/main/Singleton.h"

namespace eng {
class SceneObject;
class Component;
class Text;
class InputField;
}  // namespace eng

namespace game {

class FormatTxt;
class HudTime;
class LevelBar;
class GameOver;
class NewBest;
class LevelCompleted;
class LeaderBoard;

/// The scene service that owns the screens: the menu at load, the HUD in play (with its numbers and the
/// optional time limit), the pause panel, and after the controller's waits the game-over, new-best or
/// level-completed screen. Every reference may be missing; each step skips what the scene left out. It is
/// the ScreenFlow the game controller drives.
class CanvasController : public Singleton<CanvasController>, public ScreenFlow {
public:
    eng::Ref<eng::SceneObject> menu;
    eng::Ref<eng::SceneObject> hud;
    eng::Ref<game::GameOver> gameOverComplete;     ///< shown when the run ended with isComplete true
    eng::Ref<game::GameOver> gameOverUnCompleted;  ///< shown when isComplete is false
    eng::Ref<game::NewBest> newBest;
    eng::Ref<game::LevelCompleted> levelCompleted;
    eng::Ref<eng::SceneObject> pause;
    eng::Ref<game::HudTime> hudTime;  ///< its presence switches the time limit on
    eng::Ref<FormatTxt> hudKills, hudScore, hudBest, hudDiamond, hudCoin, hudLife;
    eng::Ref<game::LevelBar> hudLevelBar;
    /// The live ranking on the HUD, rebuilt every frame of play.
    eng::Ref<game::LeaderBoard> hudLeaderBoard;
    /// The HUD ranking's whole panel (its rows and their caption), when it is more than the rows.
    eng::Ref<eng::SceneObject> hudBoard;
    eng::Ref<eng::SceneObject> hide1, hide2, hide3;  ///< HUD parts hidden under the level-completed screen
    eng::Ref<eng::Text> followerCount;               ///< label: followers at the start of the run
    eng::Ref<eng::Text> newFollowerCount;            ///< label: followers gained in the run

    void Start() override;
    void Update() override;

    void HudScore(float score) override;
    void HudBest(float best) override;
    void HudCoin(int coin) override;
    void HudDiamond(int diamond) override;
    void HudKills(int kills) override;
    void HudLife(int life) override;
    void HudTime(float time);
    void HudLevelBar(int level, float progressScore, float progressBest, const std::string& progressText,
                     int stage) override;
    void FtData(FormatTxt* txt, float data);
    /// Shows the records on the HUD board, when there is one.
    void HudLeaderBoard(const LeaderBoardDatas& datas);
    /// Hides the menu, shows the HUD (and the counter and meter, which the menu keeps out of sight).
    void ShowHud() override;

    /// After `time` seconds: the matching game-over screen replaces the HUD and shows the results and
    /// the board of `datas`.
    void GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas,
                  bool isComplete) override;
    /// Whether the scene has a level-completed screen.
    bool HasLevelCompletedScreen() const override;
    /// Takes the HUD board's panel (else its rows) out of sight, when there is one.
    void HideHudBoard() override;
    /// After `time` seconds: the new-best screen replaces the HUD.
    void NewBest(float time, float score, int level, const LeaderBoardDatas& datas) override;
    /// After `time` seconds: the level-completed screen shows the level, the board of `datas` and the
    /// followers' start and gain, and the followers are stored.
    void LevelCompleted(float time, int level, const LeaderBoardDatas& datas) override;
    /// Reports the final ranking of a result screen on the event stream: "board" {screen, rows}, each
    /// row {place, name, score, player} in rank order (live records only, as the boards show them).
    static void EmitBoard(const char* screen, const LeaderBoardDatas& datas);
    /// After `time` seconds: shows the pause panel, freezes time, remembers the state.
    void Pause(float time);
    /// The app went to the background (page hidden, window minimised): a run in play pauses at once
    /// and stays paused until the player resumes it.
    void OnApplicationPause(bool paused) override;
    /// After `time` seconds: hides the pause panel, time runs again, the remembered state returns.
    /// Pass 0 while paused: a positive wait would never end at time scale 0.
    void Resume(float time) override;
    /// Esc or P (a keyboard's pause keys) pause the run and resume it, as the pause button and the
    /// pause panel's RESUME do; not while a text field has the keyboard.
    void PauseKeys();
    /// After `time` seconds: time scale 1 and the scene "Main" is loaded again.
    void Replay(float time) override;
    /// The start button: takes the name from the field, stores it, gives the player's record that name,
    /// then starts play.
    void Play() override;

    static void Show(eng::SceneObject* o);
    static void Hide(eng::SceneObject* o);
    static void Show(eng::Component* c);
    static void Hide(eng::Component* c);
    /// Draws or stops drawing every graphic under `o` while `o` stays active, so that its behaviours
    /// keep running and lookups keep finding them (the counter and meter on the menu).
    static void ShowGraphics(eng::SceneObject* o, bool shown);
    /// Takes the "PlayerName" field and fills it with the stored name.
    void ReadPlayerName();

    static void Bind(eng::TypeBuilder<CanvasController>& t);

private:
    void HideCounterAndMeter();
    eng::Sequence GameOverSequence(float time, float score, float best, int level, LeaderBoardDatas datas,
                                   bool isComplete);
    eng::Sequence NewBestSequence(float time, float score, int level, LeaderBoardDatas datas);
    eng::Sequence LevelCompletedSequence(float time, int level, LeaderBoardDatas datas);
    eng::Sequence PauseSequence(float time);
    eng::Sequence ResumeSequence(float time);
    eng::Sequence ReplaySequence(float time);

    GameState tmpGs = GameState::Starting;
    eng::Ref<eng::InputField> playerNameInp;
    LeaderBoardDatas hudDatas;  ///< the HUD ranking's records, refilled every frame of play
    float time = 0;
};

}  // namespace game
