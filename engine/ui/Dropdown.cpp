#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Dropdown::SetValue(int v, bool notify) {
    if (options.empty())
        v = 0;
    else
        v = std::clamp(v, 0, int(options.size()) - 1);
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
    return {box.x, box.y - h * float(i + 1), box.width, h};
}

void Dropdown::Refresh() {
    if (Text* t = captionText.get()) {
        const std::string& shown =
            (value >= 0 && value < int(options.size())) ? options[size_t(value)] : std::string();
        if (t->text != shown) t->text = shown;
    }
}

void Dropdown::OnPointerUp(bool overThis) {
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(overThis);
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
