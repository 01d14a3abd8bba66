#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace eng {

/// A one-line text entry: a press gives it the keyboard; typed text goes in at the caret, Backspace
/// and Delete remove, Left/Right/Home/End move the caret, Enter or a press elsewhere ends the edit.
/// `textComponent` shows the text and `placeholder` shows while it is empty.
class InputField : public Selectable {
public:
    std::string text;
    /// 0: no limit; otherwise the most characters (code points) kept.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Color caretColor{0.1f, 0.1f, 0.1f, 1};
    /// A press that gives the field the keyboard selects all its text (shown highlighted): what is
    /// typed then replaces it, Backspace or Delete clears it, a caret key keeps it and ends the selection.
    bool selectOnFocus = false;
    Color selectionColor{0.3f, 0.55f, 1, 0.45f};
    std::vector<UiAction> onEndEdit;
    std::vector<std::function<void(const std::string&)>> onValueChangedListeners;
    std::vector<std::function<void(const std::string&)>> onEndEditListeners;

    bool isFocused() const { return focused_; }
    /// The whole text is selected (see selectOnFocus).
    bool allSelected() const { return allSelected_; }
    /// Caret as a byte offset into text (always on a code point boundary).
    size_t caretPosition() const { return caret_; }
    void SetText(std::string t);
    /// Shows the text and the placeholder (the UI system calls this each frame).
    void Refresh() override;
    /// Caret x in the text component's rect frame (for drawing).
    float CaretX();

    bool TakesKeyboard() const override { return true; }
    /// While focused: a blinking caret after the text component.
    void PopulateOver(const Graphic& drawn, const Matrix4x4& m, DrawList2D& out) override;
    void OnPointerUp(bool overThis) override;
    void OnSelectedUpdate() override;
    void OnDeselect() override;
    /// True when a tap at a screen point would give a text field the keyboard (the web page asks so
    /// that it can open the phone's keyboard inside the tap's own handler).
    static bool TextFieldAt(Vector2 screen);
    static void Bind(TypeBuilder<InputField>& t);

private:
    // In the browser, opens or closes the phone's on-screen keyboard with the edit.
    static void ShowPageKeyboard(bool open);
    bool focused_ = false;
    bool allSelected_ = false;
    size_t caret_ = 0;
};

}  // namespace eng
