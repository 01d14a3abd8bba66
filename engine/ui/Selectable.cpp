/*
 * Keeps the pressed state shared by the widgets and picks the tint from it. Pointer down and up
 * only set and clear the flag, so an override that relies on the tint must call these base
 * versions.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Color Selectable::stateTint() const {
    // Disabled wins over pressed, even if the widget is switched off mid-press.
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

RectTransform* Selectable::rect() const {
    return GetComponent<RectTransform>();
}

void Selectable::OnPointerDown(Vector2) {
    pressed_ = true;
}
void Selectable::OnPointerUp(bool) {
    pressed_ = false;
}

void Selectable::Bind(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("disabledColor", &Selectable::disabledColor);
}

}  // namespace eng
