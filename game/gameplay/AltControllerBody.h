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
};

}  // namespace game
