#include "game/gameplay/Hacker.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/main/MB.h"
#include "game/social/FollowersShow.h"

namespace game {

namespace {

constexpr int kWalkMode = 1;
constexpr int kAttackMode = 2;

bool IsWalking(const eng::SceneObject& o) {
    return o.name() == "WalkingHacker";
}

}  // namespace

int Hacker::DrainAt(float t, float duration) {
    float share = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
    return int(1 + 5 * share);
}

float Hacker::PatrolStep(float x, float speed, bool& movingLeft, bool* facedLeft) {
    if (facedLeft) *facedLeft = false;
    if (!movingLeft) {
        x = std::clamp(x + speed, -kPatrolLimit, kPatrolLimit);
        if (x == kPatrolLimit) movingLeft = true;
    }
    // The turn at +7 and the first step back happen in the same frame.
    if (movingLeft) {
        if (facedLeft) *facedLeft = true;
        x = std::clamp(x - speed, -kPatrolLimit, kPatrolLimit);
        if (x == -kPatrolLimit) movingLeft = false;
    }
    return x;
}

void Hacker::SetMode(int mode) {
    if (eng::Animator* a = Anim.get()) a->SetInteger("Mode", mode);
}

void Hacker::Start() {
    Anim = gameObject().GetComponentInChildren<eng::Animator>(true);
    if (IsWalking(gameObject())) SetMode(kWalkMode);
    player = eng::FindObjectOfType<Player>();
    PCC = eng::FindObjectOfType<PlayerCollissionController>();
    allHackers.clear();
    nearestHackers.clear();
    eng::Transform* parent = transform().parent();
    if (!parent) return;
    const eng::Vector3 here = transform().position();
    for (Hacker* h : parent->gameObject().GetComponentsInChildren<Hacker>(true)) {
        allHackers.emplace_back(h);
        if (eng::Vector3::Distance(h->transform().position(), here) < kGroupReach)
            nearestHackers.emplace_back(h);
    }
    // Touching any member of the group (this one included) switches this hacker's collider off.
    eng::Ref<Hacker> self(this);
    for (const eng::Ref<Hacker>& h : nearestHackers)
        if (h)
            h->Collided.push_back([self](Hacker& sender) {
                if (self) self->OnOtherHackerCollided(sender);
            });
}

void Hacker::OnOtherHackerCollided(Hacker&) {
    if (eng::Collider* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
}

void Hacker::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Iscollided = true;
    Collided.Raise(*this);
    SetMode(kAttackMode);
    if (eng::Events::enabled()) {
        eng::Vector3 p = transform().position();
        eng::Events::Emit("hacker",
                          {{"phase", "start"}, {"name", gameObject().name()}, {"x", p.x}, {"z", p.z}});
    }
}

void Hacker::Update() {
    if (Iscollided) {
        // The attack holds still outside play: paused, it waits; after the game over nothing drains
        // the meter or releases the runner.
        if (!MB::IsPlaying()) return;
        Attack();
    } else {
        // In 60ths of a second of game time: a paused game (time scale 0) keeps its hackers still.
        for (int n = MB::Ticks60(ticks_); n > 0; --n) Patrol();
    }
    float yaw = transform().eulerAngles().y;
    transform().rotation(eng::Quaternion::Euler({0, yaw, 0}));
}

void Hacker::Attack() {
    float dt = eng::Time::deltaTime();
    if (Player* p = player.get()) {
        eng::Vector3 to = p->transform().position() - transform().position();
        if (to.magnitude() > 1e-4f) {
            eng::Quaternion look = eng::Quaternion::LookRotation(to);
            transform().rotation(eng::Quaternion::Slerp(transform().rotation(), look, 4 * dt));
        }
    }
    // The attack runs in 60ths of a second of game time, draining DrainAt points in each: it lasts and
    // drains the same at any frame rate.
    bool ending = false;
    int drain = 0;
    for (int n = MB::Ticks60(ticks_); n > 0 && !ending; --n) {
        timer += MB::kTick;
        ending = timer >= HackDuration;
        if (ending) EndAttack();
        drain += DrainAt(timer, HackDuration);
    }
    if (FollowersShow* show = LevelSpawner::Instance().fShow.get()) show->SetFollower(-drain);
    drained_ += drain;
    if (ending && eng::Events::enabled()) {
        nlohmann::json e = {{"phase", "end"}, {"name", gameObject().name()}, {"drained", drained_}};
        if (FollowersShow* show = LevelSpawner::Instance().fShow.get()) e["meter"] = show->followersCount;
        eng::Events::Emit("hacker", e);
    }
}

void Hacker::EndAttack() {
    if (PlayerCollissionController* pcc = PCC.get()) {
        pcc->HackerAttack = false;
        pcc->Once = false;
    }
    if (eng::Collider* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
    if (Player* p = player.get()) {
        if (p->animationController) p->animationController->Walk();
        // Steering resumes from where the finger is now, so a drag made during the attack is no jump.
        if (auto* pmc = p->GetComponent<PlayerMovementController>()) pmc->moustartPos = MB::MP();
    }
    SetEnabled(false);
}

void Hacker::Patrol() {
    eng::Transform& t = transform();
    if (IsWalking(gameObject())) {
        eng::Vector3 p = t.position();
        bool facedLeft = false;
        p.x = PatrolStep(p.x, Speed, left, &facedLeft);
        p.y = 0;
        t.position(p);
        t.rotation(eng::Quaternion::Euler({0, facedLeft ? -90.0f : 90.0f, 0}));
    } else if (gameObject().name() == "StandingHacker") {
        t.rotation(eng::Quaternion::Euler({0, 180, 0}));
    }
}

void Hacker::Bind(eng::TypeBuilder<Hacker>& t) {
    t.field("HackDuration", &Hacker::HackDuration)
        .field("left", &Hacker::left)
        .field("Iscollided", &Hacker::Iscollided)
        .field("Speed", &Hacker::Speed)
        .field("timer", &Hacker::timer)
        .field("value", &Hacker::value)
        .field("value1", &Hacker::value1);
}

}  // namespace game
