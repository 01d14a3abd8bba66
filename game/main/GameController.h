#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/extensions/VarTime.h"
#include "game/main/Data.h"
#include "game/main/FollowType.h"
#include "game/main/GameState.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/LevelResult.h"
#include "game/main/Singleton.h"
#include "game/main/Subscribers.h"

namespace game {

/// The scene service that owns the game state and the run's global values. Its first frame loads the
/// stored values (a stored level below 1 or follower total below 0 is played as its default, with a
/// warning), fills the HUD, builds the level and reports the level start; the first press starts play;
/// GameOver and LevelCompleted end the run once, store the results and hand them to the screens.
/// A run always ends with a reload of "Main".
class GameController : public Singleton<GameController> {
public:
    // ---- Static values: shared by the whole game, they survive scene reloads --------------------------
    static inline GameState State = GameState::Starting;
    static inline float Score = 0;
    static inline float GameTime = 0;  ///< seconds of the countdown (from gameTime at run start)
    static inline float ShiftLerp = 1;
    static inline int Level = 1;  ///< counts from 1; the next level is only stored
    static inline int Diamond = 0;
    static inline int Coin = 0;
    static inline int Kills = 0;
    static inline int Life = 1;
    static inline int PlayerSkinIdx = 0;
    static inline int Followers = 0;
    /// The result of the level that ended last (set when a level is completed or the run is over).
    static inline LevelResult LastResult;
    static inline std::string PlayerName = "Player";
    static inline bool IsVibration = true;
    static inline bool Crowd = true;
    /// The player's colour on the boards: the stored one, else the scene's playerCol (set at run start).
    static inline eng::Color PlayerCol{244 / 255.0f, 67 / 255.0f, 54 / 255.0f, 1};

    /// Sets State, reports the change on the event stream ("state": {state, from}) and tells
    /// StateListener.
    static void SetState(GameState next);
    /// Told of every change made through SetState, after State is set, with the new state (the
    /// headless runner stops a run on one). One listener at a time: whoever sets it clears it.
    static inline std::function<void(GameState next)> StateListener;

    /// Every persisted key with its typed default, in the order IsWin, Score, Best, Level, Diamond,
    /// Coin, PlayerName, IsVibration, PlayerSkinIdx, LevelIdx, ShiftLerp, Crowd, Followers, PlayerCol.
    static const std::vector<std::pair<Data, DataValue>>& Datas();
    /// What the player has done in this level so far: her place in `ranking` and the net gain since the
    /// level's start (without a runner, the whole saved total).
    static LevelResult ResultNow(const LeaderBoardDatas& ranking);
    /// The stored best score (read from the store on every call).
    static float Best();
    /// Whether the last finished run completed its level (stored).
    static bool IsWin();
    /// The level after `level`; the largest level is followed by itself.
    static int NextLevel(int level);
    /// Analytics progression name of a level: "level_" and at least five digits (level_00007).
    static std::string LevelName(int level);

    // ---- Settings of the scene's controller -----------------------------------------------------------
    bool isStartButton = false;        ///< only the start button starts play (else the first press anywhere)
    bool isNewBest = true;             ///< a game over beating the best shows the new-best screen
    bool isPauseButton = false;        ///< only the resume button resumes (else any press while paused)
    float gameTime = 120;              ///< seconds of the time limit (used when the HUD has a time widget)
    float gameOverWaitTime = 0;        ///< seconds between a game over and its screen
    float levelCompletedWaitTime = 0;  ///< seconds between the level completion and its screen
    bool isLbhBgColConst = true;
    eng::Color LbhPlayerCol = Bytes(255, 255, 255, 100);
    eng::Color LbhBotCol = Bytes(0, 0, 0, 100);
    bool isLbgNameUseCol = true;
    eng::Color LbgPlayerCol = Bytes(255, 255, 255, 100);
    eng::Color LbgBotCol = Bytes(0, 0, 0, 0);
    int showFollowLive = 3;
    game::FollowType followType = game::FollowType::None;
    bool isNameUppercase = false;
    eng::Color playerCol = Bytes(244, 67, 54, 255);
    std::vector<eng::Color> botCols = DefaultBotCols();
    std::string companyName = "Ferromint";
    std::string companyWebSite = "https://ferromint.example";
    std::string productName = "Game Name";
    std::string version = "1.0";
    std::string screenshotName;

    /// Raised when play starts, with this controller as sender. Subscribers (the player, the collision
    /// rules) attach themselves on their first frame; they live in the same scene as the controller.
    /// A copy of the controller copies its settings and starts with no subscribers (Subscribers' copy).
    Subscribers<GameController&> OnGameStart;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    /// The pointer went down this frame and not on an interactive widget: a press that starts or
    /// resumes the game.
    static bool PressForGame();
    /// Starts play: state Playing, the player records the drag origin, the HUD replaces the menu,
    /// OnGameStart is raised. Does not check the state itself.
    void Play();
    /// Ends a Playing run as a game over; isComplete picks which game-over screen is shown. The
    /// contestants' records (LeaderBoardData::GetDatas) go to the screen.
    void GameOver(bool isComplete);
    /// The same with the records the screen's board shows; the rivals' name tags are cleared.
    void GameOver(bool isComplete, const LeaderBoardDatas& datas);
    /// Ends a Playing run as a completed level: stores the win, the score, the next level and the
    /// follower total, all in this frame.
    void LevelCompleted();
    /// The same with the records the screen's board shows.
    void LevelCompleted(const LeaderBoardDatas& datas);
    /// Sends the progression-start events (and, once per installation, the level_00000 pair).
    void OnGameStarted();
    /// Sends the progression-finish event: Complete or Fail, the level's name, the score truncated
    /// (saturating at the int range).
    void OnGameFinished(bool isLevelComplete);

    /// Debounces a change of obj's VarTime field: the field is stamped now (keeping its value) and,
    /// time + 0.001 seconds later, receives `value` unless a later call stamped it since. The wait runs
    /// on this controller (it ends with the scene) and is skipped when obj is a destroyed component.
    template <class O, class V>
    requires std::is_base_of_v<eng::Object, O>
    void VarTimeSet(O& obj, VarTime<V> O::*field, V value, float time);
    /// The same for a plain record: held weakly, it is not written once freed (nor kept alive).
    template <class O, class V>
    void VarTimeSet(const std::shared_ptr<O>& obj, VarTime<V> O::*field, V value, float time);

    static void Bind(eng::TypeBuilder<GameController>& t);

private:
    static constexpr eng::Color Bytes(int r, int g, int b, int a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static std::vector<eng::Color> DefaultBotCols();

    template <class O>
    struct Handle {
        eng::Ref<O> ref;
        O* get() const { return ref.get(); }
    };
    template <class O>
    struct SharedHandle {
        std::weak_ptr<O> ptr;
        std::shared_ptr<O> get() const { return ptr.lock(); }
    };
    template <class H, class O, class V>
    static eng::Sequence VarTimeSetSequence(H target, VarTime<V> O::*field, V value, float time);
};

template <class H, class O, class V>
eng::Sequence GameController::VarTimeSetSequence(H target, VarTime<V> O::*field, V value, float time) {
    {
        auto obj = target.get();  // a shared record is not held across the wait
        if (!obj) co_return;
        (*obj).*field = VarTime<V>(((*obj).*field).value, eng::Time::time());
    }
    co_await eng::WaitSeconds{time + 0.001f};
    auto obj = target.get();  // gone during the wait: nothing to write
    if (!obj) co_return;
    if (eng::Time::time() >= ((*obj).*field).time + time)
        (*obj).*field = VarTime<V>(value, eng::Time::time());
}

template <class O, class V>
requires std::is_base_of_v<eng::Object, O>
void GameController::VarTimeSet(O& obj, VarTime<V> O::*field, V value, float time) {
    StartSequence(VarTimeSetSequence(Handle<O>{eng::Ref<O>(obj)}, field, std::move(value), time));
}

template <class O, class V>
void GameController::VarTimeSet(const std::shared_ptr<O>& obj, VarTime<V> O::*field, V value, float time) {
    if (!obj) return;
    StartSequence(VarTimeSetSequence(SharedHandle<O>{obj}, field, std::move(value), time));
}

}  // namespace game

template <class T>
template <class O>
requires std::is_base_of_v<eng::Object, O>
void VarTime<T>::Set(O& obj, VarTime<T> O::*field, T v, float delay) const {
    game::Singleton<game::GameController>::Instance().VarTimeSet(obj, field, std::move(v), delay);
}

template <class T>
template <class O>
void VarTime<T>::Set(const std::shared_ptr<O>& obj, VarTime<T> O::*field, T v, float delay) const {
    game::Singleton<game::GameController>::Instance().VarTimeSet(obj, field, std::move(v), delay);
}
