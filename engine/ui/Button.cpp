/*
 * Turns a press released over the same button into a click, which runs the scene-wired actions
 * before the code listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    InvokeAll(onClick, "Button " + gameObject().Path());
    for (const auto& fn : onClickListeners)
        if (fn) fn();
}

void Button::OnPointerUp(bool overThis) {
    // Saved first, because the base handler may change pressed_.
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(overThis);
    if (wasPressed && overThis) Click();
}

void Button::Bind(TypeBuilder<Button>& t) {
    t.field("onClick", &Button::onClick).method("Click", &Button::Click);
}

}  // namespace eng
