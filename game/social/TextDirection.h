#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CameraController;

/// Turns a world-space text every physics step so that it faces away from the camera rig (readable).
class TextDirection : public eng::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;
    static void Bind(eng::TypeBuilder<TextDirection>&) {}

private:
    eng::Ref<CameraController> rig;
};

}  // namespace game
