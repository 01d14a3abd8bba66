/*
 * Flips a boolean when a press is released over the widget and makes one graphic's enabled state
 * follow it. SetIsOn redraws before it notifies, so the callbacks already find the graphic
 * updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn == on) return;
    isOn = on;
    Refresh();
    if (!notify) return;
    InvokeAll(onValueChanged, "Toggle " + gameObject().Path());
    for (const auto& fn : listeners)
        if (fn) fn(isOn);
}

void Toggle::OnPointerUp(bool overThis) {
    // Read before the base handler runs, since that call may end the pressed state.
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(overThis);
    if (wasPressed && overThis && interactable) SetIsOn(!isOn);
}

void Toggle::Refresh() {
    if (Graphic* g = graphic.get())
        if (g->enabled() != isOn) g->SetEnabled(isOn);
}

void Toggle::Bind(TypeBuilder<Toggle>& t) {
    t.field("isOn", &Toggle::isOn)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace eng
