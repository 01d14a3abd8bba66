#include "engine/ui/Gui.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"

namespace eng {

Color GUI::color = Color::white();

namespace {

struct GuiState {
    DrawList2D* list = nullptr;
    std::vector<GUIRecord>* record = nullptr;
    const Behaviour* owner = nullptr;
    int width = 0, height = 0;
    Matrix4x4 matrix;
};

GuiState& G() {
    static GuiState s;
    return s;
}

// From a rectangle of GUI pixels (y down) to a frame with its origin at the rectangle's bottom-left
// corner and y up, in screen pixels from the bottom-left.
Matrix4x4 RectFrame(const Rect& r) {
    // With a screen height of 600, GUI y 0 becomes 600 and y 600 becomes 0.
    Matrix4x4 flip;  // GUI space to screen space
    flip.m[1][1] = -1;
    flip.m[3][1] = float(G().height);
    Matrix4x4 local;  // rect frame to GUI space
    local.m[1][1] = -1;
    local.m[3][0] = r.x;
    local.m[3][1] = r.y + r.height;
    // The rightmost matrix applies first. For r = {10, 20, 100, 50}, the local origin goes to GUI
    // (10, 70), then through the user's matrix, and with identity and height 600 ends at screen
    // (10, 530).
    return flip * G().matrix * local;
}

// Bounds in screen pixels of a box given in a rect frame.
Rect ScreenBounds(const Matrix4x4& m, Vector2 lo, Vector2 hi) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 c : {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}}) {
        Vector3 p = m.MultiplyPoint3x4({c.x, c.y, 0});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Record(const Rect& screen, std::string_view text, bool isLabel) {
    GuiState& s = G();
    if (s.record && screen.width > 0 && screen.height > 0)
        s.record->push_back({screen, std::string(text), isLabel, s.owner});
}

}  // namespace

Matrix4x4 GUI::matrix() {
    return G().matrix;
}
void GUI::matrix(const Matrix4x4& m) {
    G().matrix = m;
}

void GUI::Begin(DrawList2D* list, int w, int h, std::vector<GUIRecord>* record) {
    GuiState& s = G();
    s.list = list;
    s.record = record;
    s.owner = nullptr;
    s.width = w;
    s.height = h;
    s.matrix = Matrix4x4::identity();
    color = Color::white();
}

void GUI::SetOwner(const Behaviour* owner) {
    G().owner = owner;
}

void GUI::End() {
    G().list = nullptr;
    G().record = nullptr;
    G().owner = nullptr;
}

void GUI::DrawTexture(const Rect& r, const Texture* texture) {
    GuiState& s = G();
    if (s.record && color.a > 0) Record(ScreenBounds(RectFrame(r), {0, 0}, {r.width, r.height}), "", false);
    if (!s.list) return;
    s.list->AddQuad(RectFrame(r), {0, 0}, {r.width, r.height}, {0, 0}, {1, 1}, color,
                    texture ? texture : Texture::White().get());
}

void GUI::Label(const Rect& r, std::string_view text, const GUIStyle& style) {
    GuiState& s = G();
    if (!s.list && !s.record) return;
    Matrix4x4 m = RectFrame(r);
    bool background = style.backgroundColor.a > 0;
    if (background && s.record) Record(ScreenBounds(m, {0, 0}, {r.width, r.height}), "", false);
    if (background && s.list)
        s.list->AddQuad(m, {0, 0}, {r.width, r.height}, {0, 0}, {1, 1}, style.backgroundColor * color,
                        Texture::White().get());
    thread_local TextLayout layout;
    Font& font = Font::Default();
    layout.Build(text, style.settings(), {r.width, r.height}, font);
    Vector2 off{style.contentOffset.x, -style.contentOffset.y};
    if (s.record && (style.textColor * color).a > 0) {
        Rect ink;
        if (layout.InkBounds(ink))
            Record(ScreenBounds(m, {ink.x + off.x, ink.y + off.y}, {ink.xMax() + off.x, ink.yMax() + off.y}),
                   text, true);
    }
    if (!s.list) return;
    Color tint = style.textColor * color;
    UiShade shade = font.isPlaceholder() ? UiShade::Texture : UiShade::Sdf;
    for (const GlyphQuad& q : layout.quads()) {
        Color c = font.isPlaceholder() ? Color(1, 0, 1, tint.a) : q.color * tint;
        s.list->AddQuad(m, {q.x0 + off.x, q.y0 + off.y}, {q.x1 + off.x, q.y1 + off.y}, {q.u0, q.v0},
                        {q.u1, q.v1}, c, font.atlas().get(), shade, q.bold ? 0.4f : 0.5f, q.shear);
    }
}

TextSettings GUIStyle::settings() const {
    TextSettings s;
    // A size of zero or less falls back to 14.
    s.fontSize = float(fontSize > 0 ? fontSize : 14);
    // Left white because Label multiplies textColor in itself.
    s.color = Color::white();
    s.alignment = alignment;
    s.wrap = wordWrap;
    s.richText = richText;
    return s;
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
    return TextLayout::Measure(text, settings());
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
    return TextLayout::Measure(text, settings(), width).y;
}

void GUIUtility::RotateAroundPivot(float angle, Vector2 pivot) {
    // In y-down GUI space a positive angle turns clockwise on screen.
    float a = angle * math::kDeg2Rad, c = std::cos(a), s = std::sin(a);
    Matrix4x4 rot;
    rot.m[0][0] = c;
    rot.m[0][1] = s;
    rot.m[1][0] = -s;
    rot.m[1][1] = c;
    Matrix4x4 to, back;
    to.m[3][0] = pivot.x;
    to.m[3][1] = pivot.y;
    back.m[3][0] = -pivot.x;
    back.m[3][1] = -pivot.y;
    // Multiplying on the left rotates the result of the existing matrix, so the pivot is in
    // already transformed GUI pixels. At 90 degrees around (100, 100), the point (110, 100) goes
    // to (100, 110), below the pivot.
    G().matrix = to * rot * back * G().matrix;
}

}  // namespace eng
