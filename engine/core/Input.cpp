#include "engine/core/Input.h"

#include <algorithm>
#include <bitset>

namespace eng {

namespace {

struct PointerState {
    // Raw: what the backend reported since the last frame.
    bool pressed = false;
    bool wentDown = false, wentUp = false;
    Vector2 position;
    std::string text;
    // One bit per Key; set and test throw for an index of 16 or more.
    std::bitset<16> keys;
    // Cooked: what this frame reports.
    bool down = false, up = false, held = false;
    Vector3 framePosition;
    std::string frameText;
    std::bitset<16> frameKeys;
};

PointerState& S() {
    static PointerState s;
    return s;
}

struct ScreenState {
    int width = 540, height = 960;
    bool customSafeArea = false;
    Rect safe;
    bool insetsSet = false;
    float top = 0, right = 0, bottom = 0, left = 0;
    float pixelRatio = 1;
};

ScreenState& Scr() {
    static ScreenState s;
    return s;
}

}  // namespace

bool Input::PointerDown() {
    return S().down;
}
bool Input::PointerHeld() {
    return S().held;
}
bool Input::PointerUp() {
    return S().up;
}
Vector3 Input::PointerPosition() {
    return S().framePosition;
}
const std::string& Input::TextThisFrame() {
    return S().frameText;
}
bool Input::KeyPressed(Key k) {
    return S().frameKeys.test(size_t(k));
}

void Input::InjectPointer(bool pressed, Vector2 p) {
    PointerState& s = S();
    // Only a change counts, so a repeated press just moves the pointer.
    if (pressed && !s.pressed) s.wentDown = true;
    if (!pressed && s.pressed) s.wentUp = true;
    s.pressed = pressed;
    s.position = p;
}

void Input::InjectPointerMove(Vector2 p) {
    S().position = p;
}
void Input::InjectText(const std::string& utf8) {
    S().text += utf8;
}
void Input::InjectKey(Key k) {
    S().keys.set(size_t(k));
}

void Input::Reset() {
    S() = PointerState{};
}

void Input::BeginFrame() {
    PointerState& s = S();
    // A press and release between two frames still shows as down and up in the same frame.
    s.down = s.wentDown;
    s.up = s.wentUp;
    s.held = s.pressed || s.wentDown;
    s.framePosition = {s.position.x, s.position.y, 0};
    s.frameText.swap(s.text);
    // After the swap, text holds the previous frame's characters, which would show up again
    // without this.
    s.text.clear();
    s.frameKeys = s.keys;
    s.keys.reset();
    s.wentDown = s.wentUp = false;
}

int Screen::width() {
    return Scr().width;
}
int Screen::height() {
    return Scr().height;
}
void Screen::SetSize(int w, int h) {
    Scr().width = w;
    Scr().height = h;
}
Rect Screen::safeArea() {
    const ScreenState& s = Scr();
    if (s.insetsSet) {
        float w = std::max(float(s.width) - s.left - s.right, 0.0f);
        float h = std::max(float(s.height) - s.top - s.bottom, 0.0f);
        return {s.left, s.bottom, w, h};
    }
    return s.customSafeArea ? s.safe : Rect{0, 0, float(s.width), float(s.height)};
}
void Screen::SetSafeArea(Rect r) {
    Scr().customSafeArea = true;
    Scr().insetsSet = false;
    Scr().safe = r;
}
void Screen::SetSafeAreaInsets(float top, float right, float bottom, float left) {
    ScreenState& s = Scr();
    s.insetsSet = top > 0 || right > 0 || bottom > 0 || left > 0;
    s.customSafeArea = false;
    s.top = std::max(top, 0.0f);
    s.right = std::max(right, 0.0f);
    s.bottom = std::max(bottom, 0.0f);
    s.left = std::max(left, 0.0f);
}
float Screen::pixelRatio() {
    return Scr().pixelRatio;
}
void Screen::SetPixelRatio(float ratio) {
    Scr().pixelRatio = ratio > 0 ? ratio : 1;
}

}  // namespace eng
