#pragma once

namespace eng {
class Rigidbody;
}

namespace game {

/// What the alternate controllers share: a body on the ground plane without gravity, its height and
/// every rotation frozen, x and z free.
struct AltControllerBody {
    /// Switches gravity off and sets the constraints to FreezePositionY | FreezeRotation exactly.
    static void Prepare(eng::Rigidbody* body);
    /// Zeroes the body's linear velocity (a null body is skipped).
    static void Hold(eng::Rigidbody* body);
    /// The body to steer this frame: null without a body, and null with the body held while neither
    /// the game nor the controller's own `isPlaying` says play.
    static eng::Rigidbody* Steered(eng::Rigidbody* body, bool playing);
};

}  // namespace game
