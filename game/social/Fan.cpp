#include "game/social/Fan.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/Player.h"

namespace game {

namespace {

// The first particle system below `root` whose object name contains `part`.
eng::ParticleSystem* FindSystem(eng::SceneObject& root, const std::string& part) {
    for (eng::ParticleSystem* ps : root.GetComponentsInChildren<eng::ParticleSystem>(true))
        if (ps->gameObject().name().find(part) != std::string::npos) return ps;
    return nullptr;
}

}  // namespace

void Fan::Start() {
    player = eng::FindObjectOfType<Player>();
    if (!animator) animator = GetComponent<eng::Animator>();
    if (!goodParticle) goodParticle = FindSystem(gameObject(), "good");
    if (!badParticle) badParticle = FindSystem(gameObject(), "bad");
    Tidy(goodParticle.get());
    Tidy(badParticle.get());
}

void Fan::Tidy(eng::ParticleSystem* ps) const {
    // Throws reach her within flightTime, so the hits on her (and the meter they feed) stay the same.
    if (!ps) return;
    ps->startLifetime = std::min(ps->startLifetime, flightTime + linger);
    ps->startSize = std::min(ps->startSize, maxParticleSize);
}

void Fan::Update() {
    // A reaction request is taken once the animator has left its idle states; clearing it lets the
    // reaction play once and return to idle instead of repeating.
    if (animator && animator->GetInteger("mode") != 0) {
        eng::AnimatorStateInfo s = animator->GetCurrentAnimatorStateInfo();
        if (!s.IsName("Idle") && !s.IsName("Idle2")) animator->SetInteger("mode", 0);
    }
    if (goodParticle && goodParticle->isPlaying()) Aim(*goodParticle);
    if (badParticle && badParticle->isPlaying()) Aim(*badParticle);
}

void Fan::Aim(eng::ParticleSystem& ps) {
    if (!player) return;
    eng::Vector3 target = player->transform().position() + eng::Vector3{0, kAimHeight, 0};
    // Lead the runner by her own motion over the flight, so throws land on her rather than behind her.
    if (eng::Rigidbody* body = player->GetComponent<eng::Rigidbody>())
        target += body->velocity() * flightTime;
    eng::Transform& t = ps.transform();
    t.LookAt(target);
    float distance = eng::Vector3::Distance(t.position(), target);
    ps.startSpeed = std::min(distance / std::max(flightTime, 0.05f), maxThrowSpeed);
}

void Fan::Positive() {
    Invoke("PlayGoodParticle", eng::Random::Range(0.0f, 1.0f));
}

void Fan::Negative() {
    Invoke("PlayBadParticle", eng::Random::Range(0.0f, 1.0f));
}

void Fan::Throw(eng::ParticleSystem* ps) {
    if (ps) {
        Aim(*ps);
        ps->Play();
    }
    RandomReaction();
}

void Fan::PlayGoodParticle() {
    Throw(goodParticle.get());
}

void Fan::PlayBadParticle() {
    Throw(badParticle.get());
}

void Fan::RandomReaction() {
    float draw = eng::Random::Value();
    int mode = draw < 0.7f ? 5 : eng::Random::Range(1, 5);
    if (animator) animator->SetInteger("mode", mode);
}

void Fan::Bind(eng::TypeBuilder<Fan>& t) {
    t.field("badParticle", &Fan::badParticle)
        .field("goodParticle", &Fan::goodParticle)
        .field("animator", &Fan::animator)
        .field("flightTime", &Fan::flightTime)
        .field("maxThrowSpeed", &Fan::maxThrowSpeed)
        .field("linger", &Fan::linger)
        .field("maxParticleSize", &Fan::maxParticleSize)
        .method("Positive", &Fan::Positive)
        .method("Negative", &Fan::Negative)
        .method("PlayGoodParticle", &Fan::PlayGoodParticle)
        .method("PlayBadParticle", &Fan::PlayBadParticle)
        .method("RandomReaction", &Fan::RandomReaction);
}

}  // namespace game
