/*
 * Turns pointer positions into a number within a range and shows it by moving the anchors of a
 * fill and a handle. A press or drag goes through SetFromPointer, which makes a fraction of the
 * slider's rect and hands it on to SetValue, where clamping, rounding, redrawing and notifying
 * happen. Refresh works from the stored value alone, so it also picks up a value written straight
 * into the field.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"

namespace eng {

void Slider::SetValue(float v, bool notify) {
    // The ends may be given in descending order, so they are sorted before clamping.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding: with whole numbers, a drag from 2.6 to 3.2 stays at 3 and notifies
    // nobody.
    if (v == value) return;
    value = v;
    Refresh();
    if (!notify) return;
    InvokeAll(onValueChanged, "Slider " + gameObject().Path());
    for (const auto& fn : listeners)
        if (fn) fn(value);
}

float Slider::normalizedValue() const {
    // Equal ends would divide zero by zero; the slider shows as being at its start instead.
    if (maxValue == minValue) return 0;
    return math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::Refresh() {
    float t = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis =
        (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    if (RectTransform* f = fillRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // At t = 0.25 a RightToLeft fill spans 0.75 to 1, a LeftToRight one 0 to 0.25.
        if (reverse)
            mn[axis] = 1 - t;
        else
            mx[axis] = t;
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        mn[axis] = mx[axis] = reverse ? 1 - t : t;
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

void Slider::SetFromPointer(Vector2 local) {
    RectTransform* r = rect();
    if (!r || !interactable) return;
    Rect box = r->rect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? (box.width > 0 ? (local.x - box.x) / box.width : 0)
                         : (box.height > 0 ? (local.y - box.y) / box.height : 0);
    t = math::Clamp01(t);
    // Undoes the mirroring in Refresh: a press at 0.2 of a RightToLeft slider gives 0.8, which
    // Refresh draws at 0.2 again.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    normalizedValue(t);
}

void Slider::OnPointerDown(Vector2 local) {
    Selectable::OnPointerDown(local);
    SetFromPointer(local);
}

void Slider::OnDrag(Vector2 local) {
    SetFromPointer(local);
}

void Slider::Bind(TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace eng
