#include "game/gameplay/PlayerBlocksBusterController.h"

#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/AltControllerBody.h"

namespace game {

void PlayerBlocksBusterController::Start() {
    AltControllerBody::Prepare(rb());
}

void PlayerBlocksBusterController::FixedUpdate() {
    movePending_ = false;  // the physics step after this one carries out the requested move
}

void PlayerBlocksBusterController::Update() {
    eng::Rigidbody* body = AltControllerBody::Steered(rb(), IsPlaying() || isPlaying);
    if (!body) return;
    if (IsDown()) mp = MP();
    if (IsClick()) {
        const eng::Vector3 finger = MP();
        // A move asked for in a frame without a physics step has not happened yet: the next one adds to
        // it, so a drag moves the body one-to-one whatever the frame rate.
        const eng::Vector3 from = movePending_ ? pos : body->position();
        pos = from + eng::Vector3{(finger.x - mp.x) * posScl, 0, (finger.y - mp.y) * posScl};
        body->MovePosition(pos);
        movePending_ = true;
        mp = finger;
    }
    if (IsUp()) AltControllerBody::Hold(body);
}

void PlayerBlocksBusterController::Bind(eng::TypeBuilder<PlayerBlocksBusterController>& t) {
    t.field("speed", &PlayerBlocksBusterController::speed)
        .field("posScl", &PlayerBlocksBusterController::posScl)
        .field("isPlaying", &PlayerBlocksBusterController::isPlaying)
        .field("dis", &PlayerBlocksBusterController::dis)
        .field("pos", &PlayerBlocksBusterController::pos);
}

}  // namespace game
