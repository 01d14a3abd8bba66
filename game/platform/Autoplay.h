#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/math/Vector2.h"

namespace game {

class PlayerMovementController;

/// The autoplay bot (--autoplay good|bad|random): plays through the real pointer path as a finger
/// would. It presses to start, then holds and drags horizontally in screen pixels: before each gate
/// pair towards the good gate, the bad gate or a side drawn at random, elsewhere back to the centre
/// line (so it stays on the narrow tile). When the finger nears a screen edge it lifts and presses again
/// at the centre. It does nothing unless RunOptions::autoplay names a mode.
class Autoplay : public eng::Behaviour {
public:
    /// "good", "bad" or "random"; taken from RunOptions::autoplay at start when empty.
    std::string mode;
    /// A gate pair closer than this (units ahead of the runner) is steered for.
    float gateLookAhead = 30;
    /// Units before a narrow strip from which the bot keeps to the centre line.
    float narrowLeadIn = 6;
    /// Frames to wait in the menu before the first press.
    int startDelayFrames = 30;

    void Start() override;
    void Update() override;

    /// The x the bot steers to for a gate pair named pairName ("GreenDoor": good gate right, "RedDoor":
    /// good gate left) when it wants the good gate or not.
    static float GateTargetX(const std::string& pairName, bool wantGood);

    static void Bind(eng::TypeBuilder<Autoplay>& t);

private:
    float TargetX(float runnerZ);
    bool OnNarrowStretch(float runnerZ);
    void Steer(PlayerMovementController& pmc, float target);
    void Press(eng::Vector2 at);
    void Release();

    eng::Ref<PlayerMovementController> pmc_;
    eng::Ref<eng::SceneObject> decidedGate_;
    bool decidedGood_ = true;
    bool held_ = false;
    bool lifted_ = false;  // lifted this frame to re-centre; press again next frame
    eng::Vector2 finger_{};
    int frames_ = 0;
};

}  // namespace game
