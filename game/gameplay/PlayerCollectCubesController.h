#pragma once
#include "engine/math/Vector3.h"
#include "game/main/MB.h"

namespace game {

/// Sends a rigid body on the ground plane to a target point that the drag sets: the target is where the
/// body was when the press began plus the drag from the press point times `posScl`; the body turns to it
/// and runs at `speed`, slowing within `disTh` of it, and stops on it. Before any press the target is the
/// world origin. Acts while the game is playing or `isPlaying` is set.
class PlayerCollectCubesController : public MB {
public:
    /// Full speed in units per second.
    float speed = 10;
    /// World units per pixel of drag.
    float posScl = 0.02f;
    /// Distance to the target from which the body slows down.
    float disTh = 10;
    /// Acts without the game being in the playing state.
    bool isPlaying = false;
    /// Distance from the body to the target.
    float dis = 0;
    /// The body's position when the press began.
    eng::Vector3 staPos{};
    /// The target.
    eng::Vector3 pos{};

    /// Within this distance the body is placed on the target and stopped.
    static constexpr float kArrive = 0.1f;

    void Start() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<PlayerCollectCubesController>& t);
};

}  // namespace game
