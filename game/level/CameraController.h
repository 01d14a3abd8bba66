#pragma once
#include "engine/core/Ref.h"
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
    /// Framing of the finish: once the level is completed the rig orbits round the target by
    /// `finishTurn` degrees over `finishDuration` seconds, ending `finishDistance` in front of it
    /// (along the turned view), `finishHeight` above it, looking down `finishPitch` degrees, so the
    /// player sees the runner celebrate on the stage instead of a close-up of the floor.
    /// A zero `finishDuration` keeps the plain follow.
    float finishTurn = 180;
    float finishDistance = 8.5f;
    float finishHeight = 3.4f;
    float finishPitch = 12;
    float finishDuration = 2;

    /// Reports a rig without its camera (the first child) once, as the scene loads.
    void Awake() override;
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
    void FrameFinish(eng::Vector3 target);
    static float SmoothStep(float t);
    eng::Transform* CameraTf() const;

    eng::Vector3 offset_{};
    eng::Vector3 deltaOffset_{};
    // The finish orbit: progress 0..1 and the framing it starts from.
    float finishT_ = -1;
    float startTurn_ = 0, startDistance_ = 0, startHeight_ = 0, startPitch_ = 0;
};

}  // namespace game
