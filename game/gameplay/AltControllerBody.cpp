#include "game/gameplay/AltControllerBody.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void AltControllerBody::Prepare(eng::Rigidbody* body) {
    if (!body) return;
    body->useGravity(false);
    body->constraints(eng::kFreezePositionY | eng::kFreezeRotation);
}

void AltControllerBody::Hold(eng::Rigidbody* body) {
    if (body) body->velocity({0, 0, 0});
}

eng::Rigidbody* AltControllerBody::Steered(eng::Rigidbody* body, bool playing) {
    if (!body || playing) return body;
    Hold(body);
    return nullptr;
}

}  // namespace game
