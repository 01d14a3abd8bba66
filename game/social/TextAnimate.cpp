#include "game/social/TextAnimate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/Vis.h"
#include "game/social/TextParentMoveMent.h"

namespace game {

namespace {

std::string Shortest(double v) {
    char buf[32];
    // Six significant digits without trailing zeros: 1.0 prints as "1", 1.1 as "1.1".
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace

std::string TextAnimate::AmountText(float addNum) {
    if (addNum > 999) return Shortest(double(addNum) / 1000) + "m";
    return Shortest(addNum) + "k";
}

bool TextAnimate::IsGain() const {
    return TextParentMoveMent::IsGainKind(gameObject().name());
}

float TextAnimate::KindAmount(const std::string& kind) {
    // The design's labels counted their own amounts (a hacker's "-1m" while the counter lost 5k):
    // each now shows what its pickup or hacker does to the counter.
    return std::abs(float(PlayerCollissionController::FollowerChange(kind))) / 1000;
}

void TextAnimate::Start() {
    // A label shows its own amount from the start, so one that arrives alone reads "+100k" or "-300k"
    // rather than a bare sign; a loss starts from its own kind's amount so a merge adds up as a gain does.
    if (IsGain()) {
        AddNum = KindAmount(gameObject().name());
        transform().localPosition({2, -4, -0.5f});
        Vis::SetText(gameObject(), "+" + AmountText(AddNum));
    } else {
        AddNum = KindAmount(gameObject().name());
        transform().localPosition({-2, -4, -0.5f});
        Vis::SetText(gameObject(), "-" + AmountText(AddNum));
    }
    Tpar = eng::FindObjectOfType<TextParentMoveMent>();
    if (transform().childCount() > 0) Background = &ChildGo(gameObject(), {0});
}

void TextAnimate::FixedUpdate() {
    TextParentMoveMent* group = Tpar.get();
    if (!group) return;
    bool gain = IsGain();
    // Gains and losses have separate counters, so a merge on one side leaves the other side's
    // label alone.
    int n = gain ? group->AddingNums : group->LosingNums;
    eng::Vector3 s = transform().localScale();
    if (ScaleUp) {
        s = {std::clamp(s.x - 0.1f, 1.0f, 1.3f), std::clamp(s.y - 0.1f, 1.0f, 1.3f), 1};
        transform().localScale(s);
    } else if (CheckNum == n) {
        s = {std::clamp(s.x + 0.1f, 1.0f, 1.3f), std::clamp(s.y + 0.1f, 1.0f, 1.3f), 1};
        transform().localScale(s);
    }
    // The exact comparison works because clamp returns the bound 1.3f itself once the sum reaches
    // or passes it.
    if (transform().localScale().x == 1.3f) ScaleUp = true;
    if (CheckNum != n) Merge(*group, n);

    eng::Vector3 p = transform().localPosition();
    // The goal lies beyond the removal height of -2, so the slowing rise still crosses it; with
    // steps of 0.02 s that takes about 69 steps from -4.
    eng::Vector3 goal{gain ? 2.0f : -2.0f, 0, p.z};
    float k = std::clamp(0.5f * eng::Time::deltaTime(), 0.0f, 1.0f);
    p = p + (goal - p) * k;
    transform().localPosition(p);
    const std::string& kind = gameObject().name();
    if ((kind == "*" || kind == "/") && Background) {
        eng::Vector3 bs = Background->transform().localScale();
        Background->transform().localScale({0.1f, bs.y, bs.z});
    }
    if (p.y >= -2) eng::Destroy(gameObject());
}

void TextAnimate::Merge(TextParentMoveMent& group, int n) {
    if (IsGain()) {
        ScaleUp = false;
        AddNum += KindAmount(group.MulTiply ? "*" : "+");
        CheckNum = n;
        Vis::SetText(gameObject(), "+" + AmountText(AddNum));
        return;
    }
    ScaleUp = false;
    float add = KindAmount(group.Hacker);
    if (add == 0) return;  // the newest loss label's kind is not known yet: retried next step
    AddNum += add;
    CheckNum = n;
    Vis::SetText(gameObject(), "-" + AmountText(AddNum));
    if (group.Hacker == "H") group.Divide = false;
}

void TextAnimate::Bind(eng::TypeBuilder<TextAnimate>& t) {
    t.field("CheckNum", &TextAnimate::CheckNum).field("AddNum", &TextAnimate::AddNum);
}

}  // namespace game
