/*
 * Keeps a chosen index within the option list, mirrors it in a caption and draws the open list as
 * rows of quads. ItemRect is the shared geometry: hit tests, presses and drawing all use it, so
 * they agree on where a row lies. A press on a row goes through SetValue, which updates the
 * caption before it tells the wired actions and then the listeners.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Dropdown::SetValue(int v, bool notify) {
    // An empty list forces index 0, which Refresh then shows as an empty caption.
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, int(options.size()) - 1);
    // Choosing the current option again neither refreshes the caption nor notifies.
    if (v == value) return;
    value = v;
    Refresh();
    if (!notify) return;
    InvokeAll(onValueChanged, "Dropdown " + gameObject().Path());
    for (const auto& fn : listeners)
        if (fn) fn(value);
}

Rect Dropdown::ItemRect(int i) const {
    RectTransform* r = rect();
    Rect box = r ? r->rect() : Rect{};
    float h = itemHeight > 0 ? itemHeight : box.height;
    // Y grows upwards, so rows step down from the box's bottom edge. With box.y = -50 and h = 100,
    // row 0 spans -150 to -50 and row 1 spans -250 to -150.
    return {box.x, box.y - h * float(i + 1), box.width, h};
}

void Dropdown::Refresh() {
    if (Text* t = captionText.get()) {
        // The conditional yields a temporary string, which this reference keeps alive until the
        // block ends.
        const std::string& shown =
            (value >= 0 && value < int(options.size())) ? options[size_t(value)] : std::string();
        if (t->text != shown) t->text = shown;
    }
}

bool Dropdown::PopupContains(Vector2 local) const {
    for (int i = 0; i < int(options.size()); ++i)
        if (ItemRect(i).Contains(local)) return true;
    return false;
}

void Dropdown::OnPopupPress(Vector2 local) {
    // Only the value changes here; expanded_ stays as it was, and closing is left to ClosePopup.
    for (int i = 0; i < int(options.size()); ++i)
        if (ItemRect(i).Contains(local)) SetValue(i);
}

void Dropdown::PopulatePopup(DrawList2D& out) {
    if (!rect()) return;
    Matrix4x4 m = transform().localToWorldMatrix();
    const Texture* white = Texture::White().get();
    Font& font = Font::Default();
    for (int i = 0; i < int(options.size()); ++i) {
        Rect r = ItemRect(i);
        out.AddQuad(m, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1},
                    i == value ? selectedItemColor : listColor, white);
        TextSettings s;
        s.fontSize = (captionText ? captionText->fontSize : r.height * 0.45f);
        s.alignment = TextAnchor::MiddleLeft;
        s.wrap = false;
        s.color = itemTextColor;
        // One layout per thread is rebuilt for each row, so its quads must be used before the next
        // Build.
        thread_local TextLayout layout;
        // A row 100 high and 300 wide gets 25 units of padding on each side, leaving 250 for the
        // text.
        float pad = r.height * 0.25f;
        layout.Build(options[size_t(i)], s, {r.width - 2 * pad, r.height}, font);
        for (const GlyphQuad& q : layout.quads())
            out.AddQuad(m, {r.x + pad + q.x0, r.y + q.y0}, {r.x + pad + q.x1, r.y + q.y1}, {q.u0, q.v0},
                        {q.u1, q.v1}, q.color, font.atlas().get(),
                        font.isPlaceholder() ? UiShade::Texture : UiShade::Sdf, 0.5f, q.shear);
    }
}

void Dropdown::OnPointerUp(bool overThis) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(overThis);
    // A second click on the dropdown itself closes the list again.
    if (wasPressed && overThis && interactable) expanded_ = !expanded_;
}

void Dropdown::Bind(TypeBuilder<Dropdown>& t) {
    t.field("options", &Dropdown::options)
        .field("value", &Dropdown::value)
        .field("captionText", &Dropdown::captionText)
        .field("itemHeight", &Dropdown::itemHeight)
        .field("listColor", &Dropdown::listColor)
        .field("itemTextColor", &Dropdown::itemTextColor)
        .field("selectedItemColor", &Dropdown::selectedItemColor)
        .field("onValueChanged", &Dropdown::onValueChanged);
}

}  // namespace eng
