#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/main/GameState.h"

namespace game {

/// Base of the game's behaviours: state predicates, pointer and frame-time shortcuts, and short names
/// for the object, its transform and its rigid body.
class MB : public eng::Behaviour {
public:
    /// Pointer position (screen pixels, z = 0) recorded by a subclass when a press begins; drags are
    /// measured from it. MB itself never writes it.
    eng::Vector3 mp{};

    // State predicates over GameController::State.
    static bool IsStarting();
    static bool IsPlaying();
    static bool IsPause();
    static bool IsLevelCompleted();
    static bool IsGameOver();
    static bool IsSettings();
    static bool IsShifting();

    /// The primary pointer is held this frame.
    static bool IsClick();
    /// The primary pointer went down this frame (true for one frame per press).
    static bool IsDown();
    /// The primary pointer went up this frame (true for one frame per press).
    static bool IsUp();
    /// Current pointer position in screen pixels, z = 0.
    static eng::Vector3 MP();
    /// Scaled duration of the last frame in seconds (0 while the time scale is 0).
    static float DT();
    /// Steps of 1/60 s that this frame's scaled time completes, `carry` holding the part of a step left
    /// over between calls. A rule tuned as a step per frame at 60 fps takes this many steps, so it plays
    /// the same at any frame rate: one step a frame at 60 fps, two at 30, none or one at 144, none while
    /// paused.
    static int Ticks60(double& carry);
    /// Length of one such step in seconds.
    static constexpr float kTick = 1.0f / 60;

    /// The object this behaviour is attached to.
    eng::SceneObject& go() const { return gameObject(); }
    /// That object's transform.
    eng::Transform& tf() const { return transform(); }
    /// This object's rigid body (cached while it lives), or nullptr when it has none.
    eng::Rigidbody* rb();

    static void Bind(eng::TypeBuilder<MB>& t);

private:
    eng::Ref<eng::Rigidbody> _rb;
};

}  // namespace game
