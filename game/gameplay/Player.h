#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/rivals/Character.h"

namespace eng {
class Text;
}

namespace game {

class AnimationController;
class Girl;
class PlayerCollissionController;
class PlayerMovementController;
class TextParentMoveMent;

/// The runner, a contestant with her record and name tag: the level's running follower count and its
/// on-screen counter, the gain pop-ups, the end-state animations and the fall-off rule (below height 0
/// the run ends as a game over).
/// Follower changes also move the saved total GameController::Followers, which never goes below 0;
/// the counter shows that total (see docs/game-decisions.md).
class Player : public Character {
public:
    /// The HUD's follower counter (set from the scene).
    eng::Ref<eng::Text> MainText;
    /// The level's running follower count (net change of this level).
    int Followers = 0;
    /// Photo set of the finish post, one per girl model.
    int ModelNum = 0;
    /// Last text made by ConvertToShortNumber.
    std::string ret;
    /// The animator wrapper of the active girl model (each model writes itself here when switched on).
    eng::Ref<AnimationController> animationController;
    /// 0 or 1, drawn once per level: which material variant the scenery uses.
    int materialIndex = 0;
    /// The saved follower total when the level started (written by the game controller).
    int startFollowers = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// The boards rank the player by her running followers.
    const int* LiveCount() const override { return &Followers; }

    /// Adds number (may be negative) to the running count and to the saved total (floored at 0), shows
    /// a "+amount" pop-up for gains, asks for the counter pulse and refreshes the counter.
    void SetFollowers(int number);
    /// Shows the saved total on the counter.
    void SetTotalFollowers();
    /// The short form of number (see ShortNumber), also kept in `ret`.
    std::string ConvertToShortNumber(int number);
    /// Records the pointer position as the drag origin (play begins with this press).
    void MouseButtonDown();
    /// Starts the walk animation when play starts.
    void OnGameStart();

    /// Followers, likes and viewers as shown to the player: "0" for n ≤ 0, n up to 999, then one
    /// cut-off decimal (dropped when 0) with "k", "m" or "b": 1500 → "1.5k", 999999 → "999.9k"
    /// (LevelResult::ShortNumber, which the spine's results use too).
    static std::string ShortNumber(int n);

    static void Bind(eng::TypeBuilder<Player>& t);

private:
    eng::Ref<TextParentMoveMent> textParent;
    eng::Ref<PlayerMovementController> PMC;
    eng::Ref<PlayerCollissionController> PCC;
    eng::Ref<Girl> girl;
};

}  // namespace game
