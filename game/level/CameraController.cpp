#include "game/level/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ExpectedChildren.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/main/A.h"

namespace game {

void CameraController::Awake() {
    eng::ExpectChildren(*this, {"0"});  // the shake moves the camera inside the rig
}

// IsZoom is static and outlives the rig, so it is cleared here in case a Zoom was cut off midway.
// A negative finishT_ marks the orbit as not yet begun.
void CameraController::Start() {
    IsZoom = false;
    finishT_ = -1;
    if (followTf) offset_ = tf().position() - followTf->position();
    deltaOffset_ = {0, 0, 0};
}

void CameraController::Update() {
    eng::Transform* target = followTf.get();
    if (!target) return;
    eng::Vector3 p = target->position();
    if (IsLevelCompleted() && finishDuration > 0) {
        FrameFinish(p);
        return;
    }
    // The target's height is left out here, so the rig does not rise or fall with it.
    if (!isSmooth) {
        tf().position(
            {offset_.x + deltaOffset_.x + p.x, offset_.y + deltaOffset_.y, offset_.z + deltaOffset_.z + p.z});
        return;
    }
    eng::Vector3 goal = offset_ + deltaOffset_ + p;
    // At rate 15 a 0.02 s frame closes 0.3 of the gap; the clamp stops a 0.1 s frame (1.5) from
    // overshooting.
    float k = std::clamp(DT() * smoothSpeed, 0.0f, 1.0f);
    eng::Vector3 here = tf().position();
    tf().position(here + (goal - here) * k);
}

float CameraController::SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void CameraController::FrameFinish(eng::Vector3 target) {
    // Captured once; later frames ease from these values while still following the target's
    // current position.
    if (finishT_ < 0) {
        // Start from wherever the follow left the rig: its offset seen as turn, distance and height.
        eng::Vector3 off = tf().position() - target;
        // An offset of (-10, 5, 0) gives atan2(10, 0), a turn of 90 degrees, which the position
        // formula below maps back to x = -10.
        startTurn_ = std::atan2(-off.x, -off.z) * 57.29578f;
        startDistance_ = std::sqrt(off.x * off.x + off.z * off.z);
        startHeight_ = off.y;
        startPitch_ = tf().eulerAngles().x;
        // An angle of 350 becomes -10, so easing to 12 passes through 22 degrees instead of
        // sweeping 338.
        if (startPitch_ > 180) startPitch_ -= 360;
        finishT_ = 0;
    }
    finishT_ = std::min(1.0f, finishT_ + DT() / finishDuration);
    float k = SmoothStep(finishT_);
    float turn = startTurn_ + (finishTurn - startTurn_) * k;
    float distance = startDistance_ + (finishDistance - startDistance_) * k;
    float height = startHeight_ + (finishHeight - startHeight_) * k;
    float pitch = startPitch_ + (finishPitch - startPitch_) * k;
    float rad = turn / 57.29578f;
    // Behind the target along the view: the view at turn 0 looks along +z from -z.
    tf().position(
        {target.x - std::sin(rad) * distance, target.y + height, target.z - std::cos(rad) * distance});
    tf().rotation(eng::Quaternion::Euler({pitch, turn, 0}));
}

eng::Transform* CameraController::CameraTf() const {
    return tf().childCount() > 0 ? tf().GetChild(0) : nullptr;
}

void CameraController::Shake() {
    StartSequence(Shake(shakeDuration, shakeMagnitude));
}

eng::Sequence CameraController::Shake(float duration, float magnitude) {
    float t = 0;
    while (t < duration) {
        float rx = eng::Random::Range(-1.0f, 1.0f), ry = eng::Random::Range(-1.0f, 1.0f);
        eng::Vector3 v = tf().rotation() * eng::Vector3{rx * magnitude, ry * magnitude, 0};
        if (eng::Transform* cam = CameraTf()) cam->localPosition(v);
        co_await eng::NextFrame{};
        t += DT();
    }
    if (eng::Transform* cam = CameraTf()) cam->localPosition({0, 0, 0});
}

float CameraController::DurationTo(eng::Vector3 pos) const {
    // With the defaults, 25 units take 25 / 10 * 1 = 2.5 s; zoomMagnitude must not be zero.
    return eng::Vector3::Distance(tf().position(), pos) / zoomMagnitude * zoomDuration;
}

void CameraController::Zoom(eng::Vector3 pos) {
    StartSequence(Zoom(pos, DurationTo(pos)));
}

eng::Sequence CameraController::Zoom(eng::Vector3 pos, float duration) {
    if (IsZoom) co_return;
    IsZoom = true;
    eng::Vector3 start = tf().position();
    float t = 0;
    while (t < duration) {
        tf().position(start + (pos - start) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await eng::NextFrame{};
        t += DT();
    }
    // Lands exactly on pos, also when a zero duration skipped the loop.
    tf().position(pos);
    IsZoom = false;
}

void CameraController::OffsetZoom(eng::Vector3 pos) {
    StartSequence(OffsetZoom(pos, DurationTo(pos)));
}

eng::Sequence CameraController::OffsetZoom(eng::Vector3 pos, float duration) {
    float t = 0;
    eng::Vector3 target = followTf ? followTf->position() : eng::Vector3{};
    // With offset_ (0, 5, -10), target (0, 0, 20) and pos (0, 8, 5) this is (0, 3, -5).
    eng::Vector3 end = pos - (offset_ + target);
    if (duration <= 0) {
        tf().position(pos);
        co_return;
    }
    while (true) {
        // The fraction applies to the gap still left, not the original one, so the easing closes
        // faster than linearly.
        deltaOffset_ = deltaOffset_ + (end - deltaOffset_) * std::clamp(t / duration, 0.0f, 1.0f);
        co_await eng::NextFrame{};
        t += DT();
        if (t >= duration) {
            tf().position(pos);
            co_return;
        }
    }
}

// The cast on Shake picks the overload without arguments, since the name alone is ambiguous.
void CameraController::Bind(eng::TypeBuilder<CameraController>& t) {
    t.field("followTf", &CameraController::followTf)
        .field("isSmooth", &CameraController::isSmooth)
        .field("smoothSpeed", &CameraController::smoothSpeed)
        .field("shakeDuration", &CameraController::shakeDuration)
        .field("shakeMagnitude", &CameraController::shakeMagnitude)
        .field("zoomDuration", &CameraController::zoomDuration)
        .field("zoomMagnitude", &CameraController::zoomMagnitude)
        .field("finishTurn", &CameraController::finishTurn)
        .field("finishDistance", &CameraController::finishDistance)
        .field("finishHeight", &CameraController::finishHeight)
        .field("finishPitch", &CameraController::finishPitch)
        .field("finishDuration", &CameraController::finishDuration)
        .method("Shake", static_cast<void (CameraController::*)()>(&CameraController::Shake));
}

// The facade's accessor of this service: declared by the spine (game/main/A.h), defined here.
CameraController& A::CM() {
    return CameraController::Instance();
}

}  // namespace game
