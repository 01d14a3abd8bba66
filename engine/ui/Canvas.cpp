#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/math/MathUtil.h"

namespace eng {

namespace {
std::vector<Ref<Canvas>>& EnabledList() {
    static std::vector<Ref<Canvas>> list;
    return list;
}
}  // namespace

void Canvas::OnEnable() {
    auto& list = EnabledList();
    // Removing this canvas before appending it prevents duplicates and moves a re-enabled canvas
    // to the end.
    std::erase_if(list, [this](const Ref<Canvas>& r) { return !r || r.get() == this; });
    list.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(EnabledList(), [this](const Ref<Canvas>& r) { return !r || r.get() == this; });
}

const std::vector<Ref<Canvas>>& Canvas::Enabled() {
    return EnabledList();
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 ref, float match, bool expand) {
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blend in log space so that halving one side and doubling the other meet at 1.
    float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
    float m = math::Clamp01(match);
    float blend = std::pow(2.0f, lw + (lh - lw) * m);
    return expand ? std::min({blend, screen.x / ref.x, screen.y / ref.y}) : blend;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    return ScaleFactorFor({float(Screen::width()), float(Screen::height())}, referenceResolution,
                          matchWidthOrHeight, expand);
}

void Canvas::Bind(TypeBuilder<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("expand", &Canvas::expand)
        .field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace eng
