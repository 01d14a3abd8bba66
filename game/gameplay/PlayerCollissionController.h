#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {
class Rigidbody;
}

namespace game {

class Player;
class PlayerMovementController;
class Girl;
class TextParentMoveMent;
class CommentManager;
class Crowd;
class Fan;

/// The runner's rule table: what happens when its trigger volume meets a hacker, a collectable, a gate
/// pair or the finish, and which activity a gate's title starts. Follower changes go through
/// Player::SetFollowers; the live feed's viewer count doubles at a good gate and halves at a bad one.
class PlayerCollissionController : public eng::Behaviour {
public:
    /// Which gate of a pair the runner went through.
    enum class GateOutcome { None, Good, Bad };

    /// Fans shown per crowd; grows by one at every gate.
    int crowdFanCounte = 1;
    /// The spectator crowds of the scene, collected when play starts.
    std::vector<eng::Ref<Crowd>> crowds;
    float growthRate = 0.1f;
    eng::Ref<eng::SceneObject> ParentOfAdding, ParentOfLosing;
    std::string ret;
    /// The photo post's like total.
    int Number = 2500000;
    /// Outcome of the last gate: true when the good one was taken.
    bool GoodDoor = false;
    /// Title of the last gate taken ("" before the first); the stage's post is titled with it.
    std::string LastTitle;
    bool EnterDoor = false;
    /// A hacker attack is in progress (freezes movement); the hacker clears it.
    bool HackerAttack = false;
    /// A hacker already hit; further hacker contacts are ignored until the hacker clears it.
    bool Once = false;
    /// The live comment feed, when the scene has one (found by type at start when unset).
    eng::Ref<CommentManager> comm;
    /// Fans currently on show; the crowds add to it.
    std::vector<eng::Ref<Fan>> Fans;

    /// Saved-total losses at or below these take the total to zero instead (see docs/game-decisions.md).
    static constexpr int kHackerLoss = 5000;
    static constexpr int kBadGateLoss = 100000;
    static constexpr int kGateGain = 200000;
    /// What taking a collectable or a hacker of a label kind does to the followers: "+" 200,000,
    /// "*" 400,000, "-" -600,000, "/" -1,000,000, "H" -kHackerLoss; 0 for any other kind. The pop-up
    /// labels show these amounts (TextAnimate), so a label reads what the counter does.
    static int FollowerChange(std::string_view kind);
    /// Fans closer than this to the runner react to a gate.
    static constexpr float kFanReach = 70;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnParticleCollision(eng::SceneObject& other) override;

    /// Starts the activity named by a gate title; an unknown title is logged as "UnExpected Door".
    void DoActionBasedOnDoor(const std::string& doorTitleText);
    /// One more fan per crowd.
    void ShowCrowdsFans();
    /// Destroys destroyObject for the markers "*" and "/"; every marker also puts a label of its kind
    /// into the follower text group.
    void InsantiateSprite(eng::SceneObject* destroyObject, eng::Vector3 position, bool isAddition,
                          const std::string& TextVariable, const std::string& Name, eng::Color color);
    /// Back to normal running: speed 50, steering on, no drag jump, walk animation.
    void PMCNomral();
    void SpeedZero();
    /// Plays the level spawner's goodPs effect.
    void PlayPs();
    /// The short-number form (same results as Player::ConvertToShortNumber); stored in `ret`.
    std::string ConvertToShortNumber(int number);

    /// The gate of a pair named pairName that a runner at x went through: "GreenDoor" has its good gate
    /// on the right, "RedDoor" on the left; a runner whose body touches the post between the gates
    /// (|x| < kDividerReach) has chosen neither and takes the bad gate of either kind; any other name is
    /// neither.
    static GateOutcome GateTaken(std::string_view pairName, float x);
    /// Half the width of the divider post between a pair's gates (0.25) plus the runner's radius (0.4).
    static constexpr float kDividerReach = 0.65f;
    /// Takes a loss bounded by the saved total: above `loss` it is taken through Player::SetFollowers,
    /// otherwise whatever is left of the total is taken (the total ends at 0, never below).
    static void TakeBoundedLoss(Player& player, int loss);

    static void Bind(eng::TypeBuilder<PlayerCollissionController>& t);

private:
    void OnGameStart();
    void HitHacker(eng::Collider& other);
    void TakeCollectable(eng::Collider& other, bool positive);
    void PassGate(eng::Collider& other);
    void ChangeViewers(bool good);
    void ReactFans(bool good);

    eng::Ref<Player> player;
    eng::Ref<TextParentMoveMent> tpmm;
    eng::Ref<Girl> girl;
    eng::Ref<eng::Rigidbody> rb;
    eng::Ref<PlayerMovementController> PMC;
};

}  // namespace game
