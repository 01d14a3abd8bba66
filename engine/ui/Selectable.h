#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAction.h"

namespace eng {

class DrawList2D;
class RectTransform;

/// Base of the interactive widgets: the pointer presses, drags and releases them, and they tint their
/// target graphic by state. The UI system calls the On* hooks with points in the widget's rect frame,
/// and the virtual hooks below for what a kind of widget adds (its parts, a caret, a popup), so it
/// never asks which kind a widget is.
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

    /// Places the widget's parts (fill, handle, check mark, caption) for its value; the UI system
    /// calls it each frame on every enabled widget, before the widget's object is laid out.
    virtual void Refresh() {}
    /// Draws what the widget adds over a graphic under it, right after that graphic (an input
    /// field's caret after its text); m is the graphic's local-to-world matrix.
    virtual void PopulateOver(const Graphic& /*drawn*/, const Matrix4x4& /*m*/, DrawList2D& /*out*/) {}

    // A popup (a dropdown's option list) hangs off the widget in screen space while open: it is drawn
    // over every canvas and takes the next press, wherever that lands, before any widget does.
    /// True while the popup is open (read after Refresh).
    virtual bool popupOpen() const { return false; }
    /// True when `local` (this widget's rect frame) lies on the open popup.
    virtual bool PopupContains(Vector2 /*local*/) const { return false; }
    /// A press landed on the open popup at `local` (a dropdown takes the option there).
    virtual void OnPopupPress(Vector2 /*local*/) {}
    /// The press is over: the popup closes, whether it was pressed or not.
    virtual void ClosePopup() {}
    /// Appends the open popup's triangles (screen pixels).
    virtual void PopulatePopup(DrawList2D& /*out*/) {}

    static void Bind(TypeBuilder<Selectable>& t);

protected:
    RectTransform* rect() const;
    bool pressed_ = false;
};

}  // namespace eng
