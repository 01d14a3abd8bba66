#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in [minValue, maxValue] shown by a fill and a handle and dragged with the pointer. The fill
/// rect stretches from the start to the value; the handle sits at the value.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<UiAction> onValueChanged;
    std::vector<std::function<void(float)>> listeners;

    /// Clamps (and rounds for whole numbers); a change notifies.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void normalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    /// Places fill and handle (the UI system calls this before layout each frame).
    void Refresh() override;
    void OnPointerDown(Vector2 local) override;
    void OnDrag(Vector2 local) override;
    static void Bind(TypeBuilder<Slider>& t);

private:
    void SetFromPointer(Vector2 local);
    float shownValue_ = -1e30f;
};

}  // namespace eng
