#include "game/gameplay/Girl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Stuffs.h"
#include "game/main/MB.h"

namespace game {

void Girl::Start() {
    player = eng::FindObjectOfType<Player>();
    PMC = eng::FindObjectOfType<PlayerMovementController>();
}

AnimationController* Girl::Anim() const {
    return player ? player->animationController.get() : nullptr;
}

void Girl::ShowProp(eng::Ref<eng::SceneObject> Stuffs::*prop, bool on) {
    if (!stuffs) return;
    if (eng::SceneObject* o = ((*stuffs).*prop).get()) o->SetActive(on);
}

void Girl::ChangeGirl(int index, bool spin) {
    if (index < 0 || index >= int(models.size()) || index == currentModelIndex_) {
        eng::Log::Error("model index: " + std::to_string(index) + " out of range");
        return;
    }
    AnimationController* leaving = Anim();
    std::string name = leaving ? leaving->currentMethodName : "";
    if (currentModelIndex_ >= 0 && currentModelIndex_ < int(models.size()) && models[currentModelIndex_])
        models[currentModelIndex_]->SetActive(false);
    if (models[index]) models[index]->SetActive(true);
    if (spin && index > currentModelIndex_) StartSequence(SpinModel(360, 0.5f));
    if (name == "TikTok" || name == "Budreh" || name == "Slide" || name == "Angry") {
        CancelGirlInvokes();
        PMCNomral();
    } else if (name == "CautiousWalk") {
        if (AnimationController* a = Anim()) a->InvokeAnimationByName("CautiousWalk");
    } else if (!name.empty()) {
        Invoke(name, 0);
    }
    currentModelIndex_ = index;
}

void Girl::TikTok() {
    if (auto* a = Anim()) a->TikTok();
    if (PMC) PMC->speed = 40;
    Invoke("PMCNomral", 4);
}

void Girl::Travel() {
    HideHatChemodan();
}
void Girl::ShowHat() {
    ShowProp(&Stuffs::malgai, true);
}

void Girl::ShowChemodan() {
    ShowProp(&Stuffs::chemodan, true);
    if (auto* a = Anim()) a->Travel();
    Invoke("HideHatChemodan", 3);
}

void Girl::HideHatChemodan() {
    ShowProp(&Stuffs::chemodan, false);
    ShowProp(&Stuffs::malgai, false);
    if (auto* a = Anim()) a->Walk();
}

void Girl::EatBurger() {
    if (auto* a = Anim()) a->EatBurger();
    if (PMC) {
        PMC->speed = 0;
        PMC->HorizontalContolAble = false;
    }
    ShowProp(&Stuffs::Burger, true);
    Invoke("PMCNomral", 2.2f);
    Invoke("HideBurger", 2.2f);
}

void Girl::ShowBurger() {
    ShowProp(&Stuffs::Burger, true);
}
void Girl::HideBurger() {
    ShowProp(&Stuffs::Burger, false);
}

void Girl::Selfie() {
    ShowProp(&Stuffs::SelfieStick, true);
    if (auto* a = Anim()) a->Selfie();
    Invoke("HideStick", 2);
    Invoke("Walk", 2);
}

void Girl::ShowStick() {
    ShowProp(&Stuffs::SelfieStick, true);
}
void Girl::HideStick() {
    ShowProp(&Stuffs::SelfieStick, false);
}

void Girl::BookWalk() {
    if (auto* a = Anim()) a->BookWalk();
    ShowProp(&Stuffs::Book, true);
    Invoke("HideBook", 3);
    Invoke("Walk", 3);
}

void Girl::ShowBook() {
    ShowProp(&Stuffs::Book, true);
}
void Girl::HideBook() {
    ShowProp(&Stuffs::Book, false);
}

void Girl::WorkWalk() {
    if (auto* a = Anim()) a->WorkWalk();
    ShowProp(&Stuffs::HandBag, true);
    Invoke("HideBag", 3);
    Invoke("Walk", 3);
}

void Girl::ShowBag() {
    ShowProp(&Stuffs::HandBag, true);
}
void Girl::HideBag() {
    ShowProp(&Stuffs::HandBag, false);
}

void Girl::Slide() {
    if (auto* a = Anim()) a->Slide();
    if (PMC) PMC->speed = 25;
    Invoke("SpeedZero", 1);
    if (PMC) PMC->HorizontalContolAble = false;
    Invoke("PMCNomral", 3.5f);
}

void Girl::Budreh() {
    if (auto* a = Anim()) a->Budreh();
    if (PMC) PMC->speed = 20;
    Invoke("SpeedZero", 1);
    if (PMC) PMC->HorizontalContolAble = false;
    Invoke("PMCNomral", 4.3f);
}

void Girl::UserGreeting() {
    if (auto* a = Anim()) a->GreetUser();
    StartSequence(SpinModel(180, 0.5f));
    StartSequence(WaitAndSpin(2));
}

void Girl::Bikini() {
    ChangeGirl(4, true);
}
void Girl::Normal() {
    ChangeGirl(0, false);
}

void Girl::SpeedZero() {
    if (PMC) PMC->speed = 0;
}

void Girl::PMCNomral() {
    if (PMC) {
        PMC->speed = 50;
        PMC->HorizontalContolAble = true;
        PMC->moustartPos = MB::MP();
    }
    if (auto* a = Anim()) a->Walk();
}

void Girl::Walk() {
    if (auto* a = Anim()) a->Walk();
}

void Girl::CancelGirlInvokes() {
    CancelInvoke();
    // The follow-ups cancelled include the ones that put the activity's prop away: the activity is over,
    // so its prop goes with it.
    for (auto prop : {&Stuffs::Burger, &Stuffs::SelfieStick, &Stuffs::Book, &Stuffs::HandBag,
                      &Stuffs::chemodan, &Stuffs::malgai})
        ShowProp(prop, false);
}

eng::Sequence Girl::SpinModel(float degree, float duration) {
    float t = 0;
    while (t < duration) {
        t += eng::Time::deltaTime();
        transform().localEulerAngles({0, degree * std::clamp(t / duration, 0.0f, 1.0f), 0});
        co_await eng::NextFrame{};
    }
    if (degree == 360) transform().localEulerAngles({0, 0, 0});
}

eng::Sequence Girl::SpinModel(float degree) {
    eng::Vector3 from = transform().localEulerAngles();
    eng::Vector3 to = from + eng::Vector3{0, degree, 0};
    float t = 0;
    while (t < 0.5f) {
        t += eng::Time::deltaTime();
        transform().localEulerAngles(from + (to - from) * std::clamp(t / 0.5f, 0.0f, 1.0f));
        co_await eng::NextFrame{};
    }
}

eng::Sequence Girl::WaitAndSpin(float seconds) {
    co_await eng::WaitSeconds{seconds};
    co_await SpinModel(180);
}

void Girl::Bind(eng::TypeBuilder<Girl>& t) {
    t.field("models", &Girl::models)
        .method("TikTok", &Girl::TikTok)
        .method("Travel", &Girl::Travel)
        .method("ShowHat", &Girl::ShowHat)
        .method("ShowChemodan", &Girl::ShowChemodan)
        .method("HideHatChemodan", &Girl::HideHatChemodan)
        .method("EatBurger", &Girl::EatBurger)
        .method("ShowBurger", &Girl::ShowBurger)
        .method("HideBurger", &Girl::HideBurger)
        .method("Selfie", &Girl::Selfie)
        .method("ShowStick", &Girl::ShowStick)
        .method("HideStick", &Girl::HideStick)
        .method("BookWalk", &Girl::BookWalk)
        .method("ShowBook", &Girl::ShowBook)
        .method("HideBook", &Girl::HideBook)
        .method("WorkWalk", &Girl::WorkWalk)
        .method("ShowBag", &Girl::ShowBag)
        .method("HideBag", &Girl::HideBag)
        .method("Slide", &Girl::Slide)
        .method("Budreh", &Girl::Budreh)
        .method("UserGreeting", &Girl::UserGreeting)
        .method("Bikini", &Girl::Bikini)
        .method("Normal", &Girl::Normal)
        .method("SpeedZero", &Girl::SpeedZero)
        .method("PMCNomral", &Girl::PMCNomral)
        .method("Walk", &Girl::Walk)
        .method("CancelGirlInvokes", &Girl::CancelGirlInvokes);
}

}  // namespace game
