#pragma once
#include "game/main/MB.h"

namespace game {

/// Turns its object every frame to face the same way as the main camera (labels stay readable).
class CamRot : public MB {
public:
    void Update() override;
    static void Bind(eng::TypeBuilder<CamRot>&) {}
};

}  // namespace game
