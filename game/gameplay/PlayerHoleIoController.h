#pragma once
#include "game/main/MB.h"

namespace game {

/// Steers a rigid body on the ground plane like a virtual joystick: a press sets a floating centre, the
/// body heads from the centre towards the finger (screen up is +z) at a speed growing with the finger's
/// distance up to `radius` pixels, and a finger further away drags the centre along. Acts while the game
/// is playing or `isPlaying` is set; otherwise holds the body still.
class PlayerHoleIoController : public MB {
public:
    /// Full speed in units per second.
    float speed = 10;
    /// Finger distance (pixels) at which full speed is reached; the centre stays within it.
    float radius = 100;
    /// Acts without the game being in the playing state.
    bool isPlaying = false;
    /// The finger's last distance from the centre, in pixels.
    float dis = 0;

    void Start() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<PlayerHoleIoController>& t);
};

}  // namespace game
