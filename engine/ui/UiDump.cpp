#include "engine/ui/UiDump.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

constexpr float kInvisibleAlpha = 0.01f;

// Grows a box of screen points (origin bottom-left) one corner at a time.
struct Bounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool ok = true;
    void Add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// The screen box of a rectangle in an element's local frame: on a screen-space canvas world space is
// screen pixels; on a world-space canvas (or for a text mesh) the corners go through the main camera,
// and a box with a corner behind it is not on the screen.
Bounds ScreenBox(const Transform& t, bool world, const Rect& local, float* depth = nullptr) {
    Bounds b;
    Matrix4x4 m = t.localToWorldMatrix();
    Camera* cam = world ? Camera::main() : nullptr;
    if (world && !cam) {
        b.ok = false;
        return b;
    }
    for (Vector2 c : {Vector2{local.x, local.y}, Vector2{local.x, local.yMax()},
                      Vector2{local.xMax(), local.yMax()}, Vector2{local.xMax(), local.y}}) {
        Vector3 p = m.MultiplyPoint3x4({c.x, c.y, 0});
        if (world) {
            p = cam->WorldToScreenPoint(p);
            if (p.z <= 0) b.ok = false;
            if (depth) *depth = std::max(*depth, p.z);
        }
        b.Add(p.x, p.y);
    }
    return b;
}

bool OnScreen(const Rect& r) {
    return r.width > 0 && r.height > 0 && r.xMax() > 0 && r.yMax() > 0 && r.x < float(Screen::width()) &&
           r.y < float(Screen::height());
}

const char* WidgetKind(const Selectable& s) {
    if (dynamic_cast<const InputField*>(&s)) return "input";
    if (dynamic_cast<const Toggle*>(&s)) return "toggle";
    if (dynamic_cast<const Slider*>(&s)) return "slider";
    if (dynamic_cast<const Dropdown*>(&s)) return "dropdown";
    return "button";
}

// The first non-empty, enabled text on the widget's object or under it (an input field's own text).
std::string WidgetText(const Selectable& s) {
    if (auto* field = dynamic_cast<const InputField*>(&s)) return field->text;
    std::vector<const Transform*> open{&s.transform()};
    while (!open.empty()) {
        const Transform* t = open.front();
        open.erase(open.begin());
        if (!t->gameObject().activeInHierarchy()) continue;
        if (auto* text = t->gameObject().GetComponent<Text>(); text && text->enabled() && !text->text.empty())
            return text->text;
        for (Transform* c : t->children()) open.push_back(c);
    }
    return "";
}

bool Transparent(const Graphic& g, Selectable* sel) {
    Color tint = (sel && sel->target() == &g) ? sel->stateTint() : Color::white();
    if (g.drawColor(tint).a <= kInvisibleAlpha) return true;
    if (auto* image = dynamic_cast<const Image*>(&g); image && image->type == ImageType::Filled)
        return image->fillAmount <= 0;
    return false;
}

Rect BottomLeft(const Bounds& b) {
    return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

Rect TopLeftOf(const Rect& r) {
    return {r.x, float(Screen::height()) - r.yMax(), r.width, r.height};
}

// A screen graphic that hides what lies under it: an image drawn (nearly) opaque.
constexpr float kOpaqueAlpha = 0.9f;

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

struct Cover {
    size_t index;  // in drawing order: it hides the screen elements listed before it
    Rect rect;
};

void AddGraphic(Graphic& g, Selectable* sel, bool world, std::vector<UiDumpElement>& out,
                std::vector<Cover>& covers) {
    if (!g.rectTransform() || Transparent(g, sel)) return;
    UiDumpElement e;
    e.path = g.gameObject().Path();
    if (auto* text = dynamic_cast<Text*>(&g)) {
        if (text->text.empty()) return;
        e.kind = world ? "world label" : "text";
        e.text = text->text;
    } else if (sel && sel->target() == &g) {
        e.kind = WidgetKind(*sel);
        e.text = WidgetText(*sel);
        e.taps = sel->interactable && g.raycastTarget;
    } else {
        e.kind = "image";
    }
    Rect r;
    if (!UiDump::GraphicRect(g, world, r)) return;
    e.rect = TopLeftOf(r);
    if (!OnScreen(e.rect)) return;
    if (!world && !dynamic_cast<Text*>(&g) && dynamic_cast<Image*>(&g) &&
        g.drawColor(Color::white()).a >= kOpaqueAlpha)
        covers.push_back({out.size(), e.rect});
    out.push_back(std::move(e));
}

// Drops what an opaque image drawn later covers whole: screen elements under a card, and every world
// label under one (the 3D scene is drawn before the screen's canvases).
void DropCovered(std::vector<UiDumpElement>& out, const std::vector<Cover>& covers, size_t screenCount) {
    std::vector<UiDumpElement> kept;
    for (size_t i = 0; i < out.size(); ++i) {
        bool covered = false;
        for (const Cover& c : covers)
            if ((i >= screenCount || c.index > i) && Contains(c.rect, out[i].rect)) covered = true;
        if (!covered) kept.push_back(std::move(out[i]));
    }
    out = std::move(kept);
}

// The world's labels, texts then pictures: the shown ones, or (`yielded`) those the layout hid.
void AddWorldLabels(std::vector<UiDumpElement>& out, bool yielded) {
    auto add = [&](const Component& c, const std::string& text, const Rect& r, int priority) {
        UiDumpElement e{c.gameObject().Path(), "world label", text, TopLeftOf(r), false, priority};
        if (OnScreen(e.rect)) out.push_back(std::move(e));
    };
    for (TextMesh* t : World::Get().FindObjectsOfType<TextMesh>()) {
        if (!t->enabled() || t->text.empty() || t->color.a <= kInvisibleAlpha) continue;
        if ((t->color.a * t->layoutFade <= kInvisibleAlpha) != yielded) continue;
        if (Rect r; UiDump::TextMeshRect(*t, r)) add(*t, t->text, r, t->layoutPriority);
    }
    for (WorldLabel* w : WorldLabel::Active()) {
        if (!w->drawn() || (w->layoutFade() <= 0) != yielded) continue;
        if (Rect r; UiDump::WorldLabelRect(*w, r)) add(*w, w->text, r, w->layoutPriority);
    }
}

double Round1(float v) {
    return std::round(double(v) * 10) / 10;
}

nlohmann::json RectJson(const Rect& r) {
    return {{"x", Round1(r.x)}, {"y", Round1(r.y)}, {"width", Round1(r.width)}, {"height", Round1(r.height)}};
}

}  // namespace

bool UiDump::GraphicRect(Graphic& g, bool worldSpace, Rect& out) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return false;
    Rect local = rt->rect();
    if (auto* text = dynamic_cast<Text*>(&g)) {
        Rect ink;
        if (text->text.empty() || !text->layout(local.size()).InkBounds(ink)) return false;
        local = {local.x + ink.x, local.y + ink.y, ink.width, ink.height};
    }
    Bounds b = ScreenBox(g.transform(), worldSpace, local);
    if (!b.ok) return false;
    out = BottomLeft(b);
    return true;
}

bool UiDump::TextMeshRect(TextMesh& t, Rect& out, float* depth) {
    Rect ink;
    if (t.text.empty() || !t.layout().InkBounds(ink)) return false;
    Vector2 o = t.blockOrigin();
    float d = 0;
    Bounds b = ScreenBox(t.transform(), true, {o.x + ink.x, o.y + ink.y, ink.width, ink.height}, &d);
    if (!b.ok) return false;
    out = BottomLeft(b);
    if (depth) *depth = d;
    return true;
}

bool UiDump::WorldLabelRect(WorldLabel& w, Rect& out, float* depth) {
    auto* filter = w.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    Camera* cam = Camera::main();
    if (!mesh || mesh->vertices.empty() || !cam) return false;
    const MeshBounds& mb = mesh->bounds();
    Matrix4x4 m = w.transform().localToWorldMatrix();
    Bounds b;
    float d = 0;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 local{mb.center.x + (corner & 1 ? mb.extents.x : -mb.extents.x),
                      mb.center.y + (corner & 2 ? mb.extents.y : -mb.extents.y),
                      mb.center.z + (corner & 4 ? mb.extents.z : -mb.extents.z)};
        Vector3 p = cam->WorldToScreenPoint(m.MultiplyPoint3x4(local));
        if (p.z <= 0) return false;
        d = std::max(d, p.z);
        b.Add(p.x, p.y);
    }
    out = BottomLeft(b);
    if (depth) *depth = d;
    return true;
}

std::vector<UiDumpElement> UiDump::CollectYielded() {
    std::vector<UiDumpElement> out;
    if (World::Exists()) AddWorldLabels(out, true);
    return out;
}

std::vector<UiDumpElement> UiDump::Collect(UiSystem& ui) {
    std::vector<UiDumpElement> out;
    std::vector<Cover> covers;
    // The screen canvases first (they draw over the world), then the world's labels; OnGUI's drawing
    // comes over everything.
    std::vector<Dropdown*> open;
    ui.ForEachElement([&](Graphic& g, Selectable* sel, bool world) {
        if (world) return;
        AddGraphic(g, sel, false, out, covers);
        if (auto* d = dynamic_cast<Dropdown*>(sel); d && d->expanded() && d->target() == &g)
            open.push_back(d);
    });
    // An open option list is drawn over every canvas: one tappable row per option, hiding what it covers.
    for (Dropdown* d : open)
        for (size_t i = 0; i < d->options.size(); ++i) {
            Bounds b = ScreenBox(d->transform(), false, d->ItemRect(int(i)));
            UiDumpElement e{d->gameObject().Path() + "/Option" + std::to_string(i), "button", d->options[i],
                            TopLeftOf(BottomLeft(b)), d->interactable};
            if (!OnScreen(e.rect)) continue;
            covers.push_back({out.size(), e.rect});
            out.push_back(std::move(e));
        }
    size_t screenCount = out.size();
    ui.ForEachElement([&](Graphic& g, Selectable* sel, bool world) {
        if (world) AddGraphic(g, sel, true, out, covers);
    });
    AddWorldLabels(out, false);
    DropCovered(out, covers, screenCount);
    for (const GUIRecord& r : ui.ImmediateModeRecord()) {
        UiDumpElement e{r.owner ? r.owner->gameObject().Path() : "", r.isLabel ? "text" : "image", r.text,
                        TopLeftOf(r.screen), false};
        if (OnScreen(e.rect)) out.push_back(std::move(e));
    }
    return out;
}

nlohmann::json UiDump::ToJson(const std::vector<UiDumpElement>& elements,
                              const std::vector<UiDumpElement>& yielded) {
    Rect safe = Screen::safeArea();
    Rect safeTopLeft{safe.x, float(Screen::height()) - safe.yMax(), safe.width, safe.height};
    auto listOf = [](const std::vector<UiDumpElement>& from) {
        nlohmann::json list = nlohmann::json::array();
        for (const UiDumpElement& e : from) {
            nlohmann::json j = {{"path", e.path},
                                {"kind", e.kind},
                                {"text", e.text},
                                {"rect", RectJson(e.rect)},
                                {"taps", e.taps}};
            if (e.kind == "world label") j["priority"] = e.priority;
            list.push_back(std::move(j));
        }
        return list;
    };
    return {{"frame", World::Exists() ? World::Get().clock().frameCount : 0},
            {"screen",
             {{"width", Screen::width()},
              {"height", Screen::height()},
              {"pixelRatio", Screen::pixelRatio()},
              {"safeArea", RectJson(safeTopLeft)}}},
            {"elements", listOf(elements)},
            {"yielded", listOf(yielded)}};
}

nlohmann::json UiDump::Current() {
    UiSystem* ui = UiSystem::Current();
    return ToJson(ui ? Collect(*ui) : std::vector<UiDumpElement>{}, CollectYielded());
}

}  // namespace eng
