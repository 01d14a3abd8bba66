/*
 * Keeps a colour as hue, saturation, value and alpha in s and turns pointer positions into those
 * numbers. Setup must run first, as it fills the state that the rest reads. Each frame Update
 * re-places the knobs if the layout changed, then runs the action held in the update pointer: Idle
 * picks a drag on a press, and the drag writes s, refreshes the colour and returns to Idle on
 * release. A hue change also repaints the saturation-value square.
 */
#include "game/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/toolkit/M.h"

namespace game {

namespace {

eng::Image* ImageOf(eng::SceneObject* o) {
    return o ? o->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

void ColorPicker::Awake() {
    // Start from opaque red; a colour set before Awake is replaced.
    Setup(eng::Color(1, 0, 0, 1));
}

void ColorPicker::Update() {
    Remeasure();
    (this->*update)();
}

void ColorPicker::Remeasure() {
    const eng::Vector2 hueSz = GetWidgetSize(s.hueGo.get()), satvalSz = GetWidgetSize(s.satvalGo.get()),
                       alphaSz = GetWidgetSize(s.alphaGo.get());
    if (hueSz == s.hueSz && satvalSz == s.satvalSz && alphaSz == s.alphaSz) return;
    s.hueSz = hueSz;
    s.satvalSz = satvalSz;
    s.alphaSz = alphaSz;
    PlaceKnobs();
}

// Turns the stored values back into positions, the inverse of the drag actions: hue 1.5 on a bar
// 180 high puts its knob at y = 1.5 / 6 * 180 = 45.
void ColorPicker::PlaceKnobs() {
    PlaceKnob(s.satvalKnob.get(), s.saturation * s.satvalSz.x, s.value * s.satvalSz.y, false, false);
    PlaceKnob(s.hueKnob.get(), 0, s.hue / 6 * s.hueSz.y, true, false);
    PlaceKnob(s.alphaKnob.get(), s.alpha * s.alphaSz.x, 0, false, true);
}

eng::SceneObject* ColorPicker::Go(const std::string& name) const {
    eng::Transform* t = transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

void ColorPicker::Setup(eng::Color inputColor) {
    s = SetupState{};
    s.satvalGo = Go("SaturationValue");
    s.satvalKnob = Go("SaturationValue/Knob");
    s.hueGo = Go("Hue");
    s.hueKnob = Go("Hue/Knob");
    s.alphaGo = Go("Alpha");
    s.alphaKnob = Go("Alpha/Knob");
    s.result = Go("Result/Result");
    const eng::Color hues[6] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1},
                                {0, 1, 1, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}};
    std::copy(std::begin(hues), std::end(hues), s.hueColors);

    // Hue bar: red, yellow, green, cyan, blue, magenta, red from bottom to top. The sprite runs from
    // the centre of the first texel to the centre of the last, so the filtered bar wraps smoothly.
    auto hueTex = std::make_shared<eng::Texture>(1, 7);
    for (int i = 0; i < 7; ++i) hueTex->SetPixel(0, i, s.hueColors[i % 6]);
    hueTex->Apply();
    if (eng::Image* img = ImageOf(s.hueGo.get())) img->SetTexture(hueTex, 0, 0.5f, 1, 6);

    // Alpha bar: transparent white on the left to opaque white on the right.
    auto alphaTex = std::make_shared<eng::Texture>(2, 1);
    alphaTex->SetPixel(0, 0, {1, 1, 1, 0});
    alphaTex->SetPixel(1, 0, {1, 1, 1, 1});
    alphaTex->Apply();
    if (eng::Image* img = ImageOf(s.alphaGo.get())) img->SetTexture(alphaTex, 0.5f, 0, 1, 1);

    // Saturation-value square: black along the bottom, white to the pure hue along the top.
    s.satvalColors[0] = {0, 0, 0, 1};
    s.satvalColors[1] = {0, 0, 0, 1};
    s.satvalColors[2] = {1, 1, 1, 1};
    s.satvalColors[3] = {1, 0, 0, 1};
    s.satvalTex = std::make_shared<eng::Texture>(2, 2);
    if (eng::Image* img = ImageOf(s.satvalGo.get())) img->SetTexture(s.satvalTex, 0.5f, 0.5f, 1, 1);

    s.hueSz = GetWidgetSize(s.hueGo.get());
    s.alphaSz = GetWidgetSize(s.alphaGo.get());
    s.satvalSz = GetWidgetSize(s.satvalGo.get());

    s.alpha = inputColor.a;
    RGBToHSV(inputColor, s.hue, s.saturation, s.value);
    // Order matters: ApplyHue sets the hue corner that ApplySaturationValue blends from.
    ApplyHue();
    ApplySaturationValue();

    PlaceKnobs();
    // Ends a drag that was under way when Setup was called.
    update = &ColorPicker::Idle;
}

void ColorPicker::PlaceKnob(eng::SceneObject* knob, float x, float y, bool keepX, bool keepY) {
    if (!knob) return;
    eng::Vector3 p = knob->transform().localPosition();
    knob->transform().localPosition({keepX ? p.x : x, keepY ? p.y : y, 0});
}

void ColorPicker::ResetSatValTexture() {
    if (!s.satvalTex) return;
    // Row i = 0 is the bottom edge and each row runs left to right, so colours 0 and 1 are the
    // black corners.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) s.satvalTex->SetPixel(j, i, s.satvalColors[i * 2 + j]);
    s.satvalTex->Apply();
}

void ColorPicker::ApplyHue() {
    // Hue 1.5 gives a = 1 and f = 0.5, halfway from yellow to green. At hue 6 the clamp holds a at
    // 5 and f becomes 1, which yields red again; unclamped, a = 6 would read past hueColors.
    const int a = std::clamp(int(s.hue), 0, 5);
    const float f = std::clamp(s.hue - float(a), 0.0f, 1.0f);
    s.satvalColors[3] = eng::Color::Lerp(s.hueColors[a], s.hueColors[(a + 1) % 6], f);
    ResetSatValTexture();
}

void ColorPicker::ApplySaturationValue() {
    const float sa = s.saturation, v = s.value;
    // Bilinear blend of the four corners, with weights that add up to 1. For a red hue, saturation
    // 0.5 and value 1 give half white plus half red: (1, 0.5, 0.5).
    eng::Color c = s.satvalColors[0] * ((1 - sa) * (1 - v)) + s.satvalColors[1] * (sa * (1 - v)) +
                   s.satvalColors[2] * ((1 - sa) * v) + s.satvalColors[3] * (sa * v);
    c.a = s.alpha;
    if (eng::Image* img = ImageOf(s.result.get())) img->color = c;
    color = c;
}

// The largest channel picks the sector, and the difference of the other two over the spread gives
// the offset within it: (0, 0.5, 1) gives (0 - 0.5) / 1 + 4 = 3.5, between cyan and blue. Under
// red the offset can be negative, so it is wrapped: magenta gives -1, which becomes 5.
void ColorPicker::RGBToHSV(eng::Color c, float& h, float& sat, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    if (d == 0)
        h = 0;
    else if (mx == c.r)
        h = M::Rep((c.g - c.b) / d, 6);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    sat = mx == 0 ? 0 : d / mx;
    v = mx;
}

bool ColorPicker::GetLocalMouse(const eng::SceneObject* go, eng::Vector2& result) {
    result = {};
    const eng::RectTransform* rt = go ? go->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return false;
    const eng::Vector3 p = go->transform().InverseTransformPoint(MP());
    const eng::Rect r = rt->rect();
    const bool inside = p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
    // Clamped even when outside, so a drag that leaves the widget sticks to its edge.
    result = {std::clamp(p.x, r.x, r.xMax()), std::clamp(p.y, r.y, r.yMax())};
    return inside;
}

eng::Vector2 ColorPicker::GetWidgetSize(const eng::SceneObject* go) {
    const eng::RectTransform* rt = go ? go->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return {};
    const eng::Rect r = rt->rect();
    return {r.width, r.height};
}

void ColorPicker::Idle() {
    // Hue is tested first, then the square, then alpha, so the first hit wins where widgets
    // overlap. The chosen action runs from the next Update on.
    if (!IsDown()) return;
    eng::Vector2 p;
    if (GetLocalMouse(s.hueGo.get(), p))
        update = &ColorPicker::DragHue;
    else if (GetLocalMouse(s.satvalGo.get(), p))
        update = &ColorPicker::DragSatVal;
    else if (GetLocalMouse(s.alphaGo.get(), p))
        update = &ColorPicker::DragAlpha;
}

void ColorPicker::DragHue() {
    eng::Vector2 p;
    GetLocalMouse(s.hueGo.get(), p);
    // The pivot makes p.y count from the lower edge, so 45 of 180 gives hue 1.5.
    s.hue = s.hueSz.y > 0 ? p.y / s.hueSz.y * 6 : 0;
    ApplyHue();
    ApplySaturationValue();
    PlaceKnob(s.hueKnob.get(), 0, p.y, true, false);
    // Tested last, so the position at release still counts.
    if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::DragSatVal() {
    eng::Vector2 p;
    GetLocalMouse(s.satvalGo.get(), p);
    s.saturation = s.satvalSz.x > 0 ? p.x / s.satvalSz.x : 0;
    s.value = s.satvalSz.y > 0 ? p.y / s.satvalSz.y : 0;
    // The hue corner is unchanged, so the texture needs no repaint.
    ApplySaturationValue();
    PlaceKnob(s.satvalKnob.get(), p.x, p.y, false, false);
    if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::DragAlpha() {
    eng::Vector2 p;
    GetLocalMouse(s.alphaGo.get(), p);
    s.alpha = s.alphaSz.x > 0 ? p.x / s.alphaSz.x : 0;
    if (eng::Image* img = ImageOf(s.result.get())) {
        img->color.a = s.alpha;
        color = img->color;
    } else {
        color.a = s.alpha;
    }
    PlaceKnob(s.alphaKnob.get(), p.x, 0, false, true);
    if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::Bind(eng::TypeBuilder<ColorPicker>&) {
    // Nothing to set in a scene file: the picker finds its parts by name.
}

}  // namespace game
