#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace game {

class Player;
class PlayerCollissionController;

/// A thin wrapper over one girl model's animator: each named animation sets the integer parameter
/// "Mode" (Walk 1, Angry 2, Win 3, CautiousWalk 4, Travel 5, Selfie 6, BookWalk 7, WorkWalk 8) or fires
/// a trigger ("DownGrade", "Tiktok", "Slide", "Budreh", "Eat", "GreetUser"), and is remembered in
/// `currentMethodName`. The active model's controller is the player's `animationController`.
class AnimationController : public eng::Behaviour {
public:
    /// Name of the last animation requested through this controller.
    std::string currentMethodName;

    void Awake() override;
    void OnEnable() override;

    void Walk();
    void Angry();
    void Win();
    /// Mode 4, and cancels the girl's pending follow-ups.
    void CautiousWalk();
    void Travel();
    void Selfie();
    void BookWalk();
    void WorkWalk();
    void SadWalk();
    void TikTok();
    void Slide();
    void Budreh();
    void EatBurger();
    void GreetUser();

    /// Runs the animation operation `name` at the next delayed-call pass; remembers the name at once.
    void InvokeAnimationByName(const std::string& name);
    /// Plays the animator state `name` on the first layer from normalised time `offset`.
    void playAnimationByName(const std::string& name, float offset);
    /// Normalised time of the current state on the first layer.
    float GetCurrentOffset() const;

    static void Bind(eng::TypeBuilder<AnimationController>& t);

private:
    void SetMode(int mode, const char* name);
    void Fire(const char* trigger, const char* name);

    eng::Ref<eng::Animator> animator;
    eng::Ref<Player> player;
    eng::Ref<PlayerCollissionController> PCC;
};

}  // namespace game
