#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The page keeps a hidden text box for the phone's on-screen keyboard (web/shell.html): it is
// focused while a field edits and blurred when the edit ends.
// clang-format off
EM_JS(void, sr_page_keyboard, (int open), {
    if (window.srKeyboard) window.srKeyboard(open);
});
// clang-format on
#endif

namespace eng {

namespace {

// Steps back one byte, then past continuation bytes (10xxxxxx). In "aé" (61 C3 A9), offset 3 goes
// to 1. Offset 0 stays.
size_t PrevBoundary(const std::string& s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// In the same "aé", offset 1 skips the continuation byte at 2 and gives 3. Offsets at or past the
// end give the size.
size_t NextBoundary(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Counts the bytes that start a code point, so "aé" gives 2 for 3 bytes. A combining mark counts
// as one of its own.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void InputField::SetText(std::string t) {
    if (characterLimit > 0) {
        size_t i = 0, n = 0;
        // Cuts by whole code points, so a character is never split: limit 2 on "aéb" keeps 3
        // bytes, "aé".
        while (i < t.size() && n < size_t(characterLimit)) {
            i = NextBoundary(t, i);
            ++n;
        }
        t.resize(i);
    }
    // An unchanged text notifies nobody, so a listener that sets the same text again does not
    // recurse.
    if (t == text) return;
    text = std::move(t);
    if (caret_ > text.size()) caret_ = text.size();
    Refresh();
    // Listeners must not add to or remove from this vector while it is being walked.
    for (const auto& fn : onValueChangedListeners)
        if (fn) fn(text);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        if (t->text != text) t->text = text;
        t->richText = false;  // what the player types is shown as typed
    }
    if (Graphic* p = placeholder.get()) {
        // Focus alone hides the placeholder, even while the text is still empty.
        bool show = text.empty() && !focused_;
        if (p->enabled() != show) p->SetEnabled(show);
    }
}

float InputField::CaretX() {
    Text* t = textComponent.get();
    if (!t) return 0;
    // One unwrapped line without markup, so tags the player types are measured as plain
    // characters.
    TextSettings s;
    s.fontSize = t->fontSize;
    s.richText = false;
    s.wrap = false;
    float prefix = TextLayout::Measure(std::string_view(text).substr(0, caret_), s).x;
    RectTransform* r = t->rectTransform();
    if (!r) return prefix;
    Rect box = r->rect();
    float full = TextLayout::Measure(text, s).x;
    // Relies on TextAnchor being ordered in rows of left, centre, right. Centred text 80 wide in a
    // box 200 wide starts at 60; with a prefix of 30 the caret is 90 from the box's left edge.
    int col = int(t->alignment) % 3;
    float start = col == 0 ? 0 : (col == 1 ? (box.width - full) * 0.5f : box.width - full);
    return box.x + start + prefix;
}

void InputField::PopulateOver(const Graphic& drawn, const Matrix4x4& m, DrawList2D& out) {
    Text* txt = textComponent.get();
    if (!focused_ || txt != &drawn) return;
    if (allSelected_) {
        Rect ink;
        Rect r = txt->rectTransform()->rect();
        if (txt->layout(r.size()).InkBounds(ink))
            out.AddQuad(m, {r.x + ink.x - 2, r.y + ink.y - 2}, {r.x + ink.xMax() + 2, r.y + ink.yMax() + 2},
                        {0, 0}, {1, 1}, selectionColor, Texture::White().get());
        return;
    }
    // A blinking caret after the character at the caret position, on unscaled time (it blinks
    // while the game is paused).
    float t = float(World::Get().clock().unscaledTime);
    if (std::fmod(t, 1.0f) >= 0.6f) return;
    Rect r = txt->rectTransform()->rect();
    float x = CaretX();
    float h = txt->fontSize * Font::Default().lineHeight();
    float yMid = r.center().y;
    out.AddQuad(m, {x, yMid - h * 0.5f}, {x + std::max(2.0f, txt->fontSize * 0.06f), yMid + h * 0.5f}, {0, 0},
                {1, 1}, caretColor, Texture::White().get());
}

void InputField::OnPointerUp(bool overThis) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(overThis);
    if (wasPressed && overThis && interactable) {
        if (!focused_) allSelected_ = selectOnFocus && !text.empty();
        focused_ = true;
        caret_ = text.size();
        Refresh();
        ShowPageKeyboard(true);
    }
}

void InputField::OnSelectedUpdate() {
    if (!focused_) return;
    std::string t = text;
    size_t caret = std::min(caret_, t.size());
    const std::string& typed = Input::TextThisFrame();
    if (allSelected_) {
        const bool erase = Input::KeyPressed(Key::Backspace) || Input::KeyPressed(Key::Delete);
        const bool move = Input::KeyPressed(Key::Left) || Input::KeyPressed(Key::Right) ||
                          Input::KeyPressed(Key::Home) || Input::KeyPressed(Key::End);
        if (!typed.empty() || erase) {
            t.clear();  // the selection goes; what is typed takes its place
            caret = 0;
            allSelected_ = false;
            if (erase && typed.empty()) {
                caret_ = 0;
                SetText("");
                return;
            }
        } else if (move) {
            allSelected_ = false;
        }
    }
    for (size_t i = 0; i < typed.size();) {
        size_t j = NextBoundary(typed, i);
        std::string ch = typed.substr(i, j - i);
        i = j;
        if (ch == "\n" || ch == "\r" || ch == "\t") continue;
        if (characterLimit > 0 && CodePoints(t) >= size_t(characterLimit)) break;
        t.insert(caret, ch);
        caret += ch.size();
    }
    if (Input::KeyPressed(Key::Backspace) && caret > 0) {
        size_t p = PrevBoundary(t, caret);
        t.erase(p, caret - p);
        caret = p;
    }
    if (Input::KeyPressed(Key::Delete) && caret < t.size()) t.erase(caret, NextBoundary(t, caret) - caret);
    if (Input::KeyPressed(Key::Left)) caret = PrevBoundary(t, caret);
    if (Input::KeyPressed(Key::Right)) caret = NextBoundary(t, caret);
    if (Input::KeyPressed(Key::Home)) caret = 0;
    if (Input::KeyPressed(Key::End)) caret = t.size();
    caret_ = caret;
    SetText(std::move(t));
    caret_ = std::min(caret, text.size());
    if (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape)) OnDeselect();
}

void InputField::ShowPageKeyboard(bool open) {
#ifdef __EMSCRIPTEN__
    sr_page_keyboard(open ? 1 : 0);
#else
    (void)open;
#endif
}

bool InputField::TextFieldAt(Vector2 screen) {
    UiSystem* ui = UiSystem::Current();
    Selectable* s = ui ? ui->HitSelectable(screen) : nullptr;
    return s && s->TakesKeyboard();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    allSelected_ = false;
    ShowPageKeyboard(false);
    Refresh();
    InvokeAll(onEndEdit, "InputField " + gameObject().Path());
    for (const auto& fn : onEndEditListeners)
        if (fn) fn(text);
}

void InputField::Bind(TypeBuilder<InputField>& t) {
    t.field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("caretColor", &InputField::caretColor)
        .field("selectOnFocus", &InputField::selectOnFocus)
        .field("selectionColor", &InputField::selectionColor)
        .field("onEndEdit", &InputField::onEndEdit);
}

}  // namespace eng

#ifdef __EMSCRIPTEN__
// What the page's hidden text box passes on: typed code points, the editing keys, and whether a tap
// lands on a text field (asked inside the tap's own handler, where a page may open the keyboard).
extern "C" {

EMSCRIPTEN_KEEPALIVE void sr_type_char(unsigned codepoint) {
    // A lone UTF-16 surrogate (a broken paste, some input methods) or a value past U+10FFFF has no
    // UTF-8 form: it is typed as U+FFFD, so the name, and the store it is saved in, stay valid text.
    std::string s;
    eng::AppendUtf8(s, codepoint);
    eng::Input::InjectText(s);
}

/// key: the eng::Key value (Backspace 0, Delete 1, Enter 2, Escape 3, Left 4, Right 5, Home 6, End 7).
EMSCRIPTEN_KEEPALIVE void sr_type_key(int key) {
    // The range is checked before the cast, so numbers outside the enum are ignored.
    if (key >= 0 && key <= int(eng::Key::End)) eng::Input::InjectKey(eng::Key(key));
}

EMSCRIPTEN_KEEPALIVE int sr_text_field_at(float x, float y) {
    return eng::InputField::TextFieldAt({x, y}) ? 1 : 0;
}
}
#endif
