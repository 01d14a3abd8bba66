#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class PlayerMovementController;

/// The autoplay bot (--autoplay good|bad|random|thumb): plays through the real pointer path as a finger
/// would. It presses to start, then holds and drags horizontally in screen pixels: before each gate
/// pair towards the good gate, the bad gate or a side drawn at random, elsewhere back to the centre
/// line (so it stays on the narrow tile). Track hazards ahead (hackers, ice patches, "Budreh" zones)
/// are kept clear of in `good` mode where the track leaves room, sought in `bad` mode (hackers and
/// ice), and either, drawn per hazard, in `random` mode; on the narrow strip itself the centre line
/// always wins. When the finger nears a screen edge it lifts and presses again at the centre. It does
/// nothing unless RunOptions::autoplay names a mode.
///
/// `thumb` plays like a person instead: it sees a gate pair once it is `viewDistance` ahead, reacts
/// `reactionSeconds` after what it aims for changes, and moves its finger at a thumb's speed (seeded
/// per stroke, with a thumb's arc and tremor across the screen). It aims for the good gate of the next
/// pair and otherwise for the track's safe line: the centre line, and the strip's middle from the gate
/// before a narrow strip until the strip ends. It ignores hackers, ice and zones.
class Autoplay : public eng::Behaviour {
public:
    /// "good", "bad", "random" or "thumb"; taken from RunOptions::autoplay at start when empty.
    std::string mode;
    /// A gate pair closer than this (units ahead of the runner) is steered for.
    float gateLookAhead = 30;
    /// Units before a narrow strip from which the bot keeps to the centre line.
    float narrowLeadIn = 6;
    /// 60ths of a second to wait in the menu before the first press.
    int startDelayFrames = 30;
    /// A hazard closer than this (units ahead of the runner) is steered around or for.
    float hazardLookAhead = 14;
    /// thumb: units ahead of the runner from which a gate pair is seen.
    float viewDistance = 40;
    /// thumb: seconds from a change of what it aims for to the finger starting to move.
    float reactionSeconds = 0.25f;
    /// thumb: the finger's mean sideways speed, in screen widths per second (each stroke draws 80-120 %).
    float thumbSpeed = 0.75f;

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

    /// thumb: the x a person aims for with the runner at runnerZ, from the next thing ahead: a narrow
    /// strip's middle (from the gate pair before it until its end), the good gate of a pair seen within
    /// viewDistance, else the centre line. `strips` are the strips' (zMin, zMax, centre x), `gates` the
    /// pairs' (z, good gate's x).
    struct Strip {
        float zMin, zMax, x;
    };
    struct Gate {
        float z, goodX;
    };
    static float ThumbAim(float runnerZ, const std::vector<Strip>& strips, const std::vector<Gate>& gates,
                          float viewDistance);

    static void Bind(eng::TypeBuilder<Autoplay>& t);

private:
    float TargetX(float runnerZ, float here);
    float GateOrCentreX(float runnerZ, bool& fromGate);
    bool OnNarrowStretch(float runnerZ, float leadIn);
    void CollectHazards(float runnerZ, float forwardSpeed);
    bool Seeks(const Hazard& h);
    void Steer(PlayerMovementController& pmc, float target);
    void ThumbUpdate(PlayerMovementController& pmc);
    float ThumbRandom();  // uniform in [0, 1), from the bot's own generator (the game's draws are left alone)
    void Press(eng::Vector2 at);
    void Release();

    eng::Ref<PlayerMovementController> pmc_;
    eng::Ref<eng::SceneObject> decidedGate_;
    bool decidedGood_ = true;
    bool held_ = false;
    bool lifted_ = false;  // lifted this frame to re-centre; press again next frame
    eng::Vector2 finger_{};
    int frames_ = 0;  // 60ths of a second since start
    double ticks_ = 0;
    // thumb: what it aims for, what it will aim for once it has reacted, and its finger.
    float thumbAim_ = 0, thumbPending_ = 0, thumbPendingFor_ = 0, thumbStrokeSpeed_ = 1;
    float thumbRegrip_ = 0;  // seconds left with the finger lifted to re-grip at the centre
    eng::Vector2 strokeStart_{};
    uint32_t thumbRng_ = 0;
    std::vector<Strip> strips_;
    std::vector<Gate> gates_;
    std::vector<Hazard> hazards_;  // refilled every frame; capacity kept
    std::vector<std::pair<eng::Ref<eng::SceneObject>, bool>>
        drawn_;  // random mode: seek or avoid, per hazard
};

}  // namespace game
