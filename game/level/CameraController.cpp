#include "game/level/CameraController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

void CameraController::Start() {
    IsZoom = false;
    if (followTf) offset_ = tf().position() - followTf->position();
    deltaOffset_ = {0, 0, 0};
}

void CameraController::Update() {
    eng::Transform* target = followTf.get();
    if (!target) return;
    eng::Vector3 p = target->position();
    if (!isSmooth) {
        tf().position(
            {offset_.x + deltaOffset_.x + p.x, offset_.y + deltaOffset_.y, offset_.z + deltaOffset_.z + p.z});
        return;
    }
    eng::Vector3 goal = offset_ + deltaOffset_ + p;
    float k = std::clamp(DT() * smoothSpeed, 0.0f, 1.0f);
    eng::Vector3 here = tf().position();
    tf().position(here + (goal - here) * k);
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
    tf().position(pos);
    IsZoom = false;
}

void CameraController::OffsetZoom(eng::Vector3 pos) {
    StartSequence(OffsetZoom(pos, DurationTo(pos)));
}

eng::Sequence CameraController::OffsetZoom(eng::Vector3 pos, float duration) {
    float t = 0;
    eng::Vector3 target = followTf ? followTf->position() : eng::Vector3{};
    eng::Vector3 end = pos - (offset_ + target);
    if (duration <= 0) {
        tf().position(pos);
        co_return;
    }
    while (true) {
        deltaOffset_ = deltaOffset_ + (end - deltaOffset_) * std::clamp(t / duration, 0.0f, 1.0f);
        co_await eng::NextFrame{};
        t += DT();
        if (t >= duration) {
            tf().position(pos);
            co_return;
        }
    }
}

void CameraController::Bind(eng::TypeBuilder<CameraController>& t) {
    t.field("followTf", &CameraController::followTf)
        .field("isSmooth", &CameraController::isSmooth)
        .field("smoothSpeed", &CameraController::smoothSpeed)
        .field("shakeDuration", &CameraController::shakeDuration)
        .field("shakeMagnitude", &CameraController::shakeMagnitude)
        .field("zoomDuration", &CameraController::zoomDuration)
        .field("zoomMagnitude", &CameraController::zoomMagnitude)
        .method("Shake", static_cast<void (CameraController::*)()>(&CameraController::Shake));
}

}  // namespace game
