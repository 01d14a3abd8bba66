#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class PlayerMovementController;

/// The autoplay bot (--autoplay good|bad|random): plays through the real pointer path as a finger
/// would. It presses to start, then holds and drags horizontally in screen pixels: before each gate
/// pair towards the good gate, the bad gate or a side drawn at random, elsewhere back to the centre
/// line (so it stays on the narrow tile). Track hazards ahead (hackers, ice patches, "Budreh" zones)
/// are kept clear of in `good` mode where the track leaves room, sought in `bad` mode (hackers and
/// ice), and either, drawn per hazard, in `random` mode; on the narrow strip itself the centre line
/// always wins. When the finger nears a screen edge it lifts and presses again at the centre. It does
/// nothing unless RunOptions::autoplay names a mode.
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
    /// A hazard closer than this (units ahead of the runner) is steered around or for.
    float hazardLookAhead = 14;

    void Start() override;
    void Update() override;

    /// The x the bot steers to for a gate pair named pairName ("GreenDoor": good gate right, "RedDoor":
    /// good gate left) when it wants the good gate or not.
    static float GateTargetX(const std::string& pairName, bool wantGood);

    /// A stretch of track x in [minX, maxX] between zMin and zMax that the runner's body would touch.
    struct Hazard {
        float zMin, zMax, minX, maxX;
        bool seekable;  // bad mode runs into it (hackers and ice; "Budreh" zones are only avoided)
        eng::SceneObject* object;
    };
    /// The x nearest to `wanted` within [-limit, limit] that lies outside every interval of `blocked`;
    /// `wanted` itself when it is free or when nothing is. A candidate on the other side of the centre line
    /// from `wanted` counts `sidePenalty` further away.
    static float ClearX(float wanted, const std::vector<Hazard>& blocked, float limit, float sidePenalty);

    static void Bind(eng::TypeBuilder<Autoplay>& t);

private:
    float TargetX(float runnerZ, float here);
    float GateOrCentreX(float runnerZ, bool& fromGate);
    bool OnNarrowStretch(float runnerZ, float leadIn);
    void CollectHazards(float runnerZ, float forwardSpeed);
    bool Seeks(const Hazard& h);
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
    std::vector<Hazard> hazards_;  // refilled every frame; capacity kept
    std::vector<std::pair<eng::Ref<eng::SceneObject>, bool>>
        drawn_;  // random mode: seek or avoid, per hazard
};

}  // namespace game
