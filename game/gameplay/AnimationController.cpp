#include "game/gameplay/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/level/LevelSpawner.h"

namespace game {

void AnimationController::Awake() {
    animator = GetComponent<eng::Animator>();
    player = eng::FindObjectOfType<Player>(true);
    PCC = eng::FindObjectOfType<PlayerCollissionController>(true);
}

void AnimationController::OnEnable() {
    if (!player) player = eng::FindObjectOfType<Player>(true);
    if (player) player->animationController = this;
}

void AnimationController::SetMode(int mode, const char* name) {
    if (animator) animator->SetInteger("Mode", mode);
    currentMethodName = name;
}

void AnimationController::Fire(const char* trigger, const char* name) {
    if (animator) animator->SetTrigger(trigger);
    currentMethodName = name;
}

void AnimationController::Walk() {
    SetMode(1, "Walk");
}
void AnimationController::Angry() {
    SetMode(2, "Angry");
}
void AnimationController::Win() {
    SetMode(3, "Win");
}
void AnimationController::CautiousWalk() {
    SetMode(4, "CautiousWalk");
    if (Girl* g = LevelSpawner::Instance().girl.get()) g->CancelGirlInvokes();
}
void AnimationController::Travel() {
    SetMode(5, "Travel");
}
void AnimationController::Selfie() {
    SetMode(6, "Selfie");
}
void AnimationController::BookWalk() {
    SetMode(7, "BookWalk");
}
void AnimationController::WorkWalk() {
    SetMode(8, "WorkWalk");
}
void AnimationController::SadWalk() {
    Fire("DownGrade", "SadWalk");
}
void AnimationController::TikTok() {
    Fire("Tiktok", "TikTok");
}
void AnimationController::Slide() {
    Fire("Slide", "Slide");
}
void AnimationController::Budreh() {
    Fire("Budreh", "Budreh");
}
void AnimationController::EatBurger() {
    Fire("Eat", "EatBurger");
}
void AnimationController::GreetUser() {
    Fire("GreetUser", "GreetUser");
}

void AnimationController::InvokeAnimationByName(const std::string& name) {
    Invoke(name, 0);
    currentMethodName = name;
}

void AnimationController::playAnimationByName(const std::string& name, float offset) {
    if (animator) animator->Play(name, 0, offset);
    currentMethodName = name;
}

float AnimationController::GetCurrentOffset() const {
    eng::Animator* a = animator.get();
    return a ? a->GetCurrentAnimatorStateInfo(0).normalizedTime : 0;
}

void AnimationController::Bind(eng::TypeBuilder<AnimationController>& t) {
    t.method("Walk", &AnimationController::Walk)
        .method("Angry", &AnimationController::Angry)
        .method("Win", &AnimationController::Win)
        .method("CautiousWalk", &AnimationController::CautiousWalk)
        .method("Travel", &AnimationController::Travel)
        .method("Selfie", &AnimationController::Selfie)
        .method("BookWalk", &AnimationController::BookWalk)
        .method("WorkWalk", &AnimationController::WorkWalk)
        .method("SadWalk", &AnimationController::SadWalk)
        .method("TikTok", &AnimationController::TikTok)
        .method("Slide", &AnimationController::Slide)
        .method("Budreh", &AnimationController::Budreh)
        .method("EatBurger", &AnimationController::EatBurger)
        .method("GreetUser", &AnimationController::GreetUser);
}

}  // namespace game
