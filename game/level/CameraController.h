#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "game/main/Singleton.h"

namespace game {

/// The camera rig: keeps its starting offset from the followed target (rigidly, keeping its own
/// height, or with exponential smoothing on all axes) and offers three timed effects: a shake of the
/// camera inside the rig, a move of the rig to a point, and an easing of the follow offset.
/// The main camera must be the rig's first child for the shake.
class CameraController : public Singleton<CameraController> {
public:
    /// A Zoom move is in progress (a second one started meanwhile does nothing).
    static inline bool IsZoom = false;

    eng::Ref<eng::Transform> followTf;
    bool isSmooth = false;
    /// Smoothing rate per second.
    float smoothSpeed = 15;
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.1f;
    /// Seconds per zoomMagnitude units of distance for Zoom and OffsetZoom.
    float zoomDuration = 1;
    float zoomMagnitude = 10;

    void Start() override;
    void Update() override;

    void Shake();
    eng::Sequence Shake(float duration, float magnitude);
    void Zoom(eng::Vector3 pos);
    eng::Sequence Zoom(eng::Vector3 pos, float duration);
    void OffsetZoom(eng::Vector3 pos);
    eng::Sequence OffsetZoom(eng::Vector3 pos, float duration);

    eng::Vector3 offset() const { return offset_; }
    eng::Vector3 deltaOffset() const { return deltaOffset_; }

    static void Bind(eng::TypeBuilder<CameraController>& t);

private:
    float DurationTo(eng::Vector3 pos) const;
    eng::Transform* CameraTf() const;

    eng::Vector3 offset_{};
    eng::Vector3 deltaOffset_{};
};

}  // namespace game
