#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace game {

class AnimationController;
class Player;
class PlayerMovementController;
class Stuffs;

/// The girl travelling with the runner: switches between her models (outfits) with an optional spin,
/// and performs the activities the gates start. An activity sets the animation, props, speed and
/// steering, and schedules its follow-ups by name (Invoke) with fixed delays.
class Girl : public eng::Behaviour {
public:
    /// The model variants: 0 basic, 1-3 the influencer tiers, 4 the bikini.
    std::vector<eng::Ref<eng::SceneObject>> models;
    /// Props of the active model (each model's Stuffs writes itself here when switched on).
    eng::Ref<Stuffs> stuffs;

    int currentModelIndex() const { return currentModelIndex_; }
    void currentModelIndex(int i) { currentModelIndex_ = i; }

    void Start() override;

    /// Switches to models[index], spinning 360° in 0.5 s when spin is set and the index goes up, and
    /// re-applies the running activity on the new model. An invalid or unchanged index is logged as
    /// "model index: <index> out of range" and changes nothing.
    void ChangeGirl(int index, bool spin);

    // Activities (see docs/game-decisions.md for their timings).
    void TikTok();
    void Travel();
    void ShowHat();
    void ShowChemodan();
    void HideHatChemodan();
    void EatBurger();
    void ShowBurger();
    void HideBurger();
    void Selfie();
    void ShowStick();
    void HideStick();
    void BookWalk();
    void ShowBook();
    void HideBook();
    void WorkWalk();
    void ShowBag();
    void HideBag();
    void Slide();
    void Budreh();
    void UserGreeting();
    void Bikini();
    void Normal();
    void SpeedZero();
    void PMCNomral();
    void Walk();
    /// Cancels every pending follow-up of the girl; the activity they belonged to is over, so every
    /// activity prop is put away.
    void CancelGirlInvokes();

    /// Turns the girl's object about its vertical axis from 0 to `degree` over `duration` seconds (a
    /// full turn ends facing forward again).
    eng::Sequence SpinModel(float degree, float duration);
    /// Turns by `degree` from the current heading over 0.5 s.
    eng::Sequence SpinModel(float degree);
    /// Waits `seconds`, then turns by 180° from the current heading.
    eng::Sequence WaitAndSpin(float seconds);

    static void Bind(eng::TypeBuilder<Girl>& t);

private:
    AnimationController* Anim() const;
    void ShowProp(eng::Ref<eng::SceneObject> Stuffs::*prop, bool on);

    int currentModelIndex_ = 0;
    eng::Ref<Player> player;
    eng::Ref<PlayerMovementController> PMC;
};

}  // namespace game
