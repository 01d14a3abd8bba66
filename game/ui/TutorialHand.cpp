/*
 * Start samples the path once; each Update then places the hand at the travelled distance and
 * advances that distance, unless steering has just hidden both objects.
 */
#include "game/ui/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/toolkit/Crv.h"

namespace game {

void TutorialHand::BuildPath() {
    lis = Crv::CatmullRomSpline(points, smooth, spacing, true);
}

void TutorialHand::Start() {
    BuildPath();
}

eng::Vector3 TutorialHand::GetPoint(float d) const {
    const int n = int(lis.size());
    if (n == 0) return {};
    if (n == 1 || spacing <= 0) return lis[0];
    // With spacing 10, four samples and d = 37, steps is 3, i is 3, j wraps to 0 and f is 0.7: 70%
    // of the way from the last sample back to the first.
    const float steps = std::floor(d / spacing);
    int i = int(std::fmod(steps, float(n)));
    // fmod keeps the sign of its input, so a negative distance needs this shift: -1 of 4 becomes
    // 3.
    if (i < 0) i += n;
    const int j = (i + 1) % n;
    const float f = std::clamp((d - steps * spacing) / spacing, 0.0f, 1.0f);
    return lis[size_t(i)] + (lis[size_t(j)] - lis[size_t(i)]) * f;
}

bool TutorialHand::PlayerSteered() {
    if (!IsPlaying()) {
        tracking_ = false;
        return false;
    }
    const float x = MP().x;
    // The second case picks up a pointer already held when tracking begins and measures from where
    // it is now.
    if (IsDown() || (IsClick() && !tracking_)) {
        downX_ = x;
        tracking_ = true;
    }
    if (!IsClick()) {
        tracking_ = false;
        return false;
    }
    // At least 1, since a zero width would make the threshold 0 and count a motionless press as
    // steering.
    const float width = float(std::max(eng::Screen::width(), 1));
    return tracking_ && std::fabs(x - downX_) >= steerDistance * width;
}

void TutorialHand::HideTutorial() {
    if (eng::Transform* hand = handTf.get()) hand->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void TutorialHand::Update() {
    if (hideOnSteer && PlayerSteered()) {
        HideTutorial();
        return;
    }
    if (eng::Transform* hand = handTf.get()) hand->position(transform().TransformPoint(GetPoint(dis)));
    dis += DT() * speed;
}

void TutorialHand::Bind(eng::TypeBuilder<TutorialHand>& t) {
    t.field("handTf", &TutorialHand::handTf)
        .field("points", &TutorialHand::points)
        .field("smooth", &TutorialHand::smooth)
        .field("spacing", &TutorialHand::spacing)
        .field("speed", &TutorialHand::speed)
        .field("hideOnSteer", &TutorialHand::hideOnSteer)
        .field("steerDistance", &TutorialHand::steerDistance);
}

}  // namespace game
