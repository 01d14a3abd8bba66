#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/main/Subscribers.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class Player;
class PlayerCollissionController;

/// A hacker on the track. "WalkingHacker" patrols between x = -7 and 7 at `Speed` units per 60th of a second;
/// "StandingHacker" faces the oncoming runner. When the runner enters its trigger it attacks for
/// `HackDuration` seconds: it turns to the runner and drains the influencer meter a growing amount each
/// frame (1 up to 5, and 6 in the ending frame), then releases the runner (walk animation, steering from
/// the current finger position) and switches itself off for the rest of the level. Hackers closer than
/// 20 units act as one group: touching any of them switches off every member's collider, so a group
/// hits once.
class Hacker : public eng::Behaviour {
public:
    /// Half width of the walking hacker's patrol.
    static constexpr float kPatrolLimit = 7;
    /// Hackers closer than this to each other form one group.
    static constexpr float kGroupReach = 20;

    /// Raised with this hacker as sender when the runner touches it.
    Subscribers<Hacker&> Collided;
    /// Length of the attack in seconds.
    float HackDuration = 3;
    /// A walking hacker is moving towards -x.
    bool left = false;
    /// The runner has touched this hacker; the attack is running.
    bool Iscollided = false;
    /// A walking hacker's sideways step per frame, in units (not scaled by frame time).
    float Speed = 0;
    /// The first animator on the hacker or its children ("Mode": 1 walking, 2 attacking).
    eng::Ref<eng::Animator> Anim;
    eng::Ref<Player> player;
    eng::Ref<PlayerCollissionController> PCC;
    /// Seconds since the attack began.
    float timer = 0;
    /// Every hacker under the same parent, and those of them closer than kGroupReach (this one too).
    std::vector<eng::Ref<Hacker>> allHackers;
    std::vector<eng::Ref<Hacker>> nearestHackers;
    int value = 0, value1 = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    /// Another member of the group was touched: this hacker's collider goes off.
    void OnOtherHackerCollided(Hacker& sender);

    /// The meter drain of a frame in which the attack has run `timer` of `duration` seconds:
    /// the integer part of 1 + 5 × clamp(timer / duration, 0, 1).
    static int DrainAt(float timer, float duration);
    /// One patrol step from x: returns the new x and updates `movingLeft`; the clamp to the bounds makes
    /// the turn happen exactly at ±7 whatever the speed. `facedLeft` (optional) tells whether the step
    /// ended on the leg towards -x (also in the frame of the turn at +7).
    static float PatrolStep(float x, float speed, bool& movingLeft, bool* facedLeft = nullptr);

    static void Bind(eng::TypeBuilder<Hacker>& t);

private:
    void Attack();
    void EndAttack();
    void Patrol();
    void SetMode(int mode);

    int drained_ = 0;
    double ticks_ = 0;  // the part of a 60th of a second not yet stepped (patrol and drain)
};

}  // namespace game
