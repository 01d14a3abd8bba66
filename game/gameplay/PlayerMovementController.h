#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/main/MB.h"

namespace game {

class PlayerCollissionController;

/// Moves the runner: forward through the rigid body's z velocity, sideways by the player's horizontal
/// drag (relative, in proportion to the finger's sideways movement: 0.02 × leftSpeed per screen width
/// / 500 pixels), with a small turn of the body
/// towards its sideways motion, and after a completed level a glide to the finish spot (0, y, finishZ).
/// Runs in the physics step.
class PlayerMovementController : public MB {
public:
    /// Forward speed factor: the body moves at speed × dt × 10 units per step (50 is normal running).
    float speed = 10;
    /// Steering gain: target x moves by 0.02 × leftSpeed per drag unit.
    float leftSpeed = 1.5f;
    /// Forward motion is applied only while set.
    bool forwardMoveAble = true;
    /// Set by the photo post while it is shown.
    bool IsPostActive = false;
    /// Set once the runner stands at the finish spot after a completed level.
    bool IsFinishPos = false;
    /// Not used; kept for scenes that set it.
    float PlayerX = 0;
    /// Target x of the runner, kept within [-7, 7].
    float shiftDest = 0;
    /// The runner's x at the last 15 physics steps, oldest first.
    std::vector<float> XDetecter;
    /// Pointer position (screen pixels) at the previous drag sample.
    eng::Vector3 moustartPos{};
    /// The runner's x when the current press began.
    float speedingLef = 0;
    /// Steering and the turn of the body apply only while set.
    bool HorizontalContolAble = true;
    /// z of the finish spot of this level's track (the level spawner sets it; kFinishZ by default).
    float finishZ = kFinishZ;

    /// z of the first level's finish spot, where its track ends.
    static constexpr float kFinishZ = 235;
    /// Half width of the steering range in world units.
    static constexpr float kSteerLimit = 7;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// One step of forward motion (velocity along z).
    void ForwardMove();
    /// One step of steering and turning.
    void HorizontalMovement();
    /// One step of the glide to the finish spot.
    void LevelCompletedMove();
    /// One step after the game over: the runner stops on the track (its fall, if any, goes on).
    void StopAfterGameOver();
    /// speed ← 50 (for scene-bound calls).
    void SetSpeedNormal();
    /// The alternative drag step measured from `mp` (for scene-bound calls).
    void SlideControl();

    /// The change of the target x for a drag sample from `from` to `to` (screen pixels) on a screen
    /// `width` pixels wide: the sideways movement in units of width / 500 pixels × 0.02 × gain
    /// (negative when dragging left); vertical movement counts for nothing.
    static float DragShift(eng::Vector3 from, eng::Vector3 to, float width, float gain);
    /// One step of straightening a yaw read in [0, 360): settles at 359 from the left and 1 from the right.
    static float StraightenYaw(float yaw);

    static void Bind(eng::TypeBuilder<PlayerMovementController>& t);

private:
    eng::Ref<PlayerCollissionController> PCC;
    // A press seen by Update in a frame without a physics step still has to reset the drag origin.
    bool pressPending_ = false;
    uint64_t pressHandledFrame_ = 0;
};

}  // namespace game
