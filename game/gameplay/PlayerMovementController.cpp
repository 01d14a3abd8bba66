#include "game/gameplay/PlayerMovementController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/PlayerCollissionController.h"

namespace game {

void PlayerMovementController::Start() {
    PCC = eng::FindObjectOfType<PlayerCollissionController>();
}

void PlayerMovementController::Update() {
    // The physics step only sees presses of frames that ran a step; remember the others.
    if (eng::Input::PointerDown() && pressHandledFrame_ != eng::Time::frameCount()) pressPending_ = true;
}

void PlayerMovementController::FixedUpdate() {
    XDetecter.push_back(tf().position().x);
    // Dropping the oldest sample keeps 15, so the front is at most 14 steps older than the newest.
    if (XDetecter.size() >= 16) XDetecter.erase(XDetecter.begin());
    // Without a collision controller in the scene, no attack can freeze the runner.
    bool hackerAttack = PCC && PCC->HackerAttack;
    if (IsPlaying() && !hackerAttack) {
        HorizontalMovement();
        ForwardMove();
    }
    if (IsLevelCompleted()) LevelCompletedMove();
    if (IsGameOver()) StopAfterGameOver();
    if (XDetecter.size() >= 21) XDetecter.erase(XDetecter.begin());
}

float PlayerMovementController::DragShift(eng::Vector3 from, eng::Vector3 to, float width, float gain) {
    // Sideways only and in proportion: a thumb's arc moves her nowhere, and a slow drag's small steps
    // add up to what a fast one gives (nothing is rounded away or up).
    if (!(width > 0)) return 0;
    float units = (to.x - from.x) / (width / 500.0f);
    return std::isfinite(units) ? units * 0.02f * gain : 0;
}

void PlayerMovementController::HorizontalMovement() {
    if (!HorizontalContolAble) return;
    eng::Vector3 pos = tf().position();
    float oldest = XDetecter.empty() ? pos.x : XDetecter.front();
    // The yaw is 15 degrees per unit of recent sideways travel, so 0.4 units to the right turn the
    // body by 6 degrees, and it faces ahead again once x stops changing.
    tf().rotation(eng::Quaternion::Euler({0, (pos.x - oldest) * 15, 0}));

    bool down = pressPending_ || eng::Input::PointerDown();
    // Marking the frame as handled stops Update from queuing the same press again for a later
    // step, which would reset the drag origin in mid-drag.
    if (eng::Input::PointerDown()) pressHandledFrame_ = eng::Time::frameCount();
    pressPending_ = false;
    eng::Vector3 pointer = MP();
    // A new press restarts the drag at the finger, otherwise the gap between the last release and
    // this press would count as a drag.
    if (down) {
        moustartPos = pointer;
        speedingLef = pos.x;
    }
    if (IsClick()) {
        shiftDest += DragShift(moustartPos, pointer, float(eng::Screen::width()), leftSpeed);
        moustartPos = pointer;
        // Clamping the stored target, not just the position, means a drag back from the edge takes
        // effect at once instead of first using up the overshoot.
        shiftDest = std::clamp(shiftDest, -kSteerLimit, kSteerLimit);
    }
    // Each step covers a fraction of the remaining way, 40% for a step of 0.02 s. The upper bound
    // of 1 keeps a long step from overshooting the target.
    float t = std::clamp(20 * eng::Time::deltaTime(), 0.0f, 1.0f);
    pos.x += (shiftDest - pos.x) * t;
    tf().position(pos);
}

void PlayerMovementController::ForwardMove() {
    if (!forwardMoveAble) return;
    eng::Rigidbody* body = rb();
    if (!body) return;
    eng::Vector3 v = body->velocity();
    // Only z is replaced, so falling and sideways velocity survive. At speed 50 and a step of 0.02
    // s the z velocity is 10.
    body->velocity({v.x, v.y, speed * 1 * eng::Time::deltaTime() * 10});
}

// Turns by one degree per step towards straight ahead along the shorter side: 200 becomes 201, and
// 90 becomes 89. At 1 the first branch gives 0 and the second raises it to 1 again, so the yaw
// rests there.
float PlayerMovementController::StraightenYaw(float y) {
    if (y > 0) {
        if (y > 180) y = std::clamp(y + 1, 0.0f, 359.0f);
        if (y <= 180) y = std::clamp(y - 1, 0.0f, 180.0f);
    }
    if (y <= 0) {
        if (y > -180) y = std::clamp(y + 1, 0.0f, 180.0f);
        if (y <= -180) y = 0;
    }
    return y;
}

void PlayerMovementController::LevelCompletedMove() {
    speed = std::clamp(speed - 0.5f, 0.0f, std::max(speed, 0.0f));
    if (eng::Rigidbody* body = rb()) body->velocity({0, 0, 0});
    eng::Vector3 e = tf().eulerAngles();
    float yaw = std::fmod(e.y, 360.0f);
    if (yaw < 0) yaw += 360;
    e.y = StraightenYaw(yaw);
    tf().eulerAngles(e);
    float t = std::clamp(1.5f * eng::Time::deltaTime(), 0.0f, 1.0f);
    eng::Vector3 pos = tf().position();
    pos.x += (0 - pos.x) * t;
    pos.z += (finishZ - pos.z) * t;
    tf().position(pos);
    if (eng::Vector3::Distance(pos, {0, pos.y, finishZ}) < 1.5f) IsFinishPos = true;
}

void PlayerMovementController::StopAfterGameOver() {
    // The run is over: no more forward or sideways travel; a fall off the track keeps falling.
    if (eng::Rigidbody* body = rb()) body->velocity({0, body->velocity().y, 0});
}

void PlayerMovementController::SetSpeedNormal() {
    speed = 50;
}

// Changes only `shiftDest`; HorizontalMovement does the actual moving. The unit here is width /
// 600 and `leftSpeed` plays no part: at width 1200, 5 pixels to the left give 3 × -0.03 = -0.09.
void PlayerMovementController::SlideControl() {
    eng::Vector3 pointer = MP();
    float x = tf().position().x;
    if (IsDown()) {
        mp = pointer;
        shiftDest = x;
    }
    float unit = float(eng::Screen::width()) / 600.0f;
    float d = eng::Vector3::Distance(mp, pointer);
    if (IsClick()) {
        float s = mp.x > pointer.x ? -0.03f : 0.03f;
        if (d > unit && pointer.x != mp.x) shiftDest += std::ceil(d / unit) * s;
        mp = pointer;
    } else if (!IsDown()) {
        mp = pointer;
        shiftDest = x;
    }
    // Release makes the current x the target, which cancels any travel still outstanding.
    if (IsUp()) shiftDest = x;
}

void PlayerMovementController::Bind(eng::TypeBuilder<PlayerMovementController>& t) {
    t.field("speed", &PlayerMovementController::speed)
        .field("leftSpeed", &PlayerMovementController::leftSpeed)
        .field("forwardMoveAble", &PlayerMovementController::forwardMoveAble)
        .field("IsPostActive", &PlayerMovementController::IsPostActive)
        .field("IsFinishPos", &PlayerMovementController::IsFinishPos)
        .field("PlayerX", &PlayerMovementController::PlayerX)
        .field("shiftDest", &PlayerMovementController::shiftDest)
        .field("moustartPos", &PlayerMovementController::moustartPos)
        .field("HorizontalContolAble", &PlayerMovementController::HorizontalContolAble)
        .method("SetSpeedNormal", &PlayerMovementController::SetSpeedNormal)
        .method("SlideControl", &PlayerMovementController::SlideControl);
}

}  // namespace game
