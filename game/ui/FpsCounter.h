#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace game {

/// Shows the number of frames of the last second of game time.
class FpsCounter : public MB {
public:
    eng::Ref<FormatTxt> fps;

    void Update() override;

    static void Bind(eng::TypeBuilder<FpsCounter>& t);

private:
    int n = 0;
    float dt = 0;
};

}  // namespace game
