#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAction.h"

namespace eng {

class RectTransform;

/// Base of the interactive widgets: the pointer presses, drags and releases them, and they tint their
/// target graphic by state. The UI system calls the On* hooks with points in the widget's rect frame.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    /// The graphic tinted by state (the first graphic on this object when left empty).
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return pressed_; }
    /// Tint for the target graphic in the current state.
    Color stateTint() const;
    Graphic* target() const;

    // Pointer hooks (local = point in this widget's rect frame).
    virtual void OnPointerDown(Vector2 local);
    virtual void OnDrag(Vector2 /*local*/) {}
    /// released over this widget (a click) or elsewhere.
    virtual void OnPointerUp(bool overThis);
    /// Called every frame while this widget has the keyboard (input fields).
    virtual void OnSelectedUpdate() {}
    virtual void OnDeselect() {}
    /// True when a press makes this widget take the keyboard.
    virtual bool TakesKeyboard() const { return false; }

    static void Bind(TypeBuilder<Selectable>& t);

protected:
    RectTransform* rect() const;
    bool pressed_ = false;
};

}  // namespace eng
