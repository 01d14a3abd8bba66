#pragma once
#include "engine/math/Vector3.h"
#include "game/main/MB.h"

namespace game {

/// Moves a rigid body on the ground plane with the finger one-to-one, scaled: each frame of a drag moves
/// it by the finger's motion times `posScl` (screen right along +x, screen up along +z) through a physics
/// move, so solid colliders stop it. Acts while the game is playing or `isPlaying` is set.
class PlayerBlocksBusterController : public MB {
public:
    /// Not used; kept for scenes that set it.
    float speed = 10;
    /// World units per pixel of finger motion.
    float posScl = 0.02f;
    /// Acts without the game being in the playing state.
    bool isPlaying = false;
    /// Not used; kept for scenes that set it.
    float dis = 0;
    /// The position the body was last sent to.
    eng::Vector3 pos{};

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<PlayerBlocksBusterController>& t);

private:
    bool movePending_ = false;
};

}  // namespace game
