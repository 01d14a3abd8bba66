/*
 * Casts a ray each frame and shows or hides dynamic waypoint entries through HWP.
 */
#include "game/rivals/HWPRayHelper.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/rivals/HWP.h"

namespace game {

void HWPRayHelper::Update() {
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(tf().position(), tf().forward(), hit, DistanceCheck)) {
        HWP* h = hit.collider ? hit.collider->gameObject().GetComponent<HWP>() : nullptr;
        if (h && h->info->ShowDynamically) {
            cacheHud = h;
            h->Show();
        }
        // A hit on any collider, even one without an HWP, returns before the hiding step, so the
        // last entry stays shown until the ray hits nothing.
        return;
    }
    if (cacheHud) {
        cacheHud->Hide();
        cacheHud = nullptr;
    }
}

void HWPRayHelper::Bind(eng::TypeBuilder<HWPRayHelper>& t) {
    t.field("DistanceCheck", &HWPRayHelper::DistanceCheck);
}

}  // namespace game
