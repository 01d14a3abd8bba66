#include "game/gameplay/ControllerGizmo.h"

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/ui/Gui.h"
#include "game/gameplay/PlayerCollectCubesController.h"
#include "game/gameplay/PlayerHoleIoController.h"

namespace game {

void ControllerGizmo::Update() {
    auto* target = gameObject().GetComponent<PlayerCollectCubesController>();
    if (target && marker) marker->transform().position({target->pos.x, 0.02f, target->pos.z});
}

void ControllerGizmo::OnGUI() {
    auto* stick = gameObject().GetComponent<PlayerHoleIoController>();
    if (!stick || !eng::Input::PointerHeld()) return;
    const float h = float(eng::Screen::height()), r = stick->radius;
    const eng::Vector3 finger = eng::Input::PointerPosition();
    const eng::Color tint = eng::GUI::color;
    eng::GUI::color = {0.15f, 0.1f, 0.3f, 0.25f};
    eng::GUI::DrawTexture({stick->mp.x - r, h - stick->mp.y - r, 2 * r, 2 * r}, nullptr);
    eng::GUI::color = {0.6f, 0.3f, 0.9f, 0.8f};
    eng::GUI::DrawTexture({finger.x - 12, h - finger.y - 12, 24, 24}, nullptr);
    eng::GUI::color = tint;
}

void ControllerGizmo::Bind(eng::TypeBuilder<ControllerGizmo>& t) {
    t.field("marker", &ControllerGizmo::marker);
}

}  // namespace game
