#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"

namespace game {

class HWP;

/// Shows the waypoint entries marked ShowDynamically while a ray from this object along its forward hits
/// their object (up to DistanceCheck units), and hides the last one shown when the ray hits nothing.
class HWPRayHelper : public MB {
public:
    float DistanceCheck = 50;
    /// The entry shown last.
    eng::Ref<HWP> cacheHud;

    void Update() override;

    static void Bind(eng::TypeBuilder<HWPRayHelper>& t);
};

}  // namespace game
