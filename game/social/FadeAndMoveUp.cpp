/*
 * Runs one sequence per pop-up that, every frame, turns its age into a fraction of its lifetime,
 * looks that up in two curves and applies the results as position and text alpha. The end points
 * are fixed at start, so moving the object later does not change its path. Once its age exceeds
 * the lifetime, the object is destroyed.
 */
#include "game/social/FadeAndMoveUp.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/gameplay/Vis.h"

namespace game {

namespace {

// The pop-up's text may sit on the object or on its children (the gain pop-up keeps it on child 0).
void FadeTexts(eng::Transform& t, float alpha) {
    eng::Color c = Vis::TextColor(t.gameObject());
    c.a = alpha;
    Vis::SetTextColor(t.gameObject(), c);
    for (eng::Transform* child : t.children()) FadeTexts(*child, alpha);
}

}  // namespace

float FadeAndMoveUp::Evaluate(const std::vector<eng::Vector2>& curve, float t) {
    if (curve.empty()) return 0;
    if (t <= curve.front().x) return curve.front().y;
    for (size_t i = 1; i < curve.size(); ++i) {
        const eng::Vector2 a = curve[i - 1], b = curve[i];
        // Earlier keys have been passed, so t lies between a and b here: with keys (0, 1) and (1,
        // 0), t = 0.25 gives 0.75.
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return curve.back().y;
}

void FadeAndMoveUp::Start() {
    // One run per text: runs started every frame would pile up and fight over the position.
    if (isGlobal) {
        start = transform().position();
        end = offset;
    } else {
        start = transform().localPosition();
        end = start + offset;
    }
    StartSequence(Run(start, end));
}

eng::Sequence FadeAndMoveUp::Run(eng::Vector3 from, eng::Vector3 to) {
    float timer = 0;
    while (true) {
        if (timer > time) {
            eng::Destroy(gameObject());
            co_return;
        }
        // The move fraction is held to 0..1, so a curve cannot carry the text past either end; the
        // alpha curve is used as it is.
        float f = std::clamp(Evaluate(acMove, timer / time), 0.0f, 1.0f);
        eng::Vector3 p = from + (to - from) * f;
        if (isGlobal)
            transform().position(p);
        else
            transform().localPosition(p);
        FadeTexts(transform(), Evaluate(acAlpha, timer / time));
        co_await eng::NextFrame{};
        timer += eng::Time::deltaTime();
    }
}

void FadeAndMoveUp::Bind(eng::TypeBuilder<FadeAndMoveUp>& t) {
    t.field("offset", &FadeAndMoveUp::offset)
        .field("time", &FadeAndMoveUp::time)
        .field("isGlobal", &FadeAndMoveUp::isGlobal)
        .field("acMove", &FadeAndMoveUp::acMove)
        .field("acAlpha", &FadeAndMoveUp::acAlpha);
}

}  // namespace game
