#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

/// Shows what an alternate controller on the same object is doing, for the controller samples: the
/// joystick's zone and the finger while a PlayerHoleIoController is pressed, and the target of a
/// PlayerCollectCubesController as the `marker` object on the ground.
class ControllerGizmo : public eng::Behaviour {
public:
    /// Moved to the drag-target controller's target (optional).
    eng::Ref<eng::SceneObject> marker;

    void Update() override;
    void OnGUI() override;

    static void Bind(eng::TypeBuilder<ControllerGizmo>& t);
};

}  // namespace game
