#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {
UiSystem* g_current = nullptr;
}

UiSystem::UiSystem() : world_(&World::Get()) {
    world_->AddSystem(this);
    g_current = this;
}

UiSystem::~UiSystem() {
    // The world may already be gone or replaced by another, so its identity is checked before the
    // system is removed from it.
    if (World::Exists() && &World::Get() == world_) world_->RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

UiSystem* UiSystem::Current() {
    // A system left over from an earlier world is not reported as current.
    if (g_current && World::Exists() && &World::Get() == g_current->world_) return g_current;
    return nullptr;
}

Selectable* UiSystem::pressed() const {
    return pressed_.get();
}
Selectable* UiSystem::focused() const {
    return focused_.get();
}

void UiSystem::BeforeSceneUnload() {
    drawData_.Clear();
    elements_.clear();
    canvases_.clear();
    openPopups_.clear();
    pressed_.reset();
    focused_.reset();
    refreshedFrame_ = ~0ull;
    guiRecord_.clear();
    guiRecordFrame_ = ~0ull;
}

// ------------------------------------------------------------------------------------------ layout

namespace {

// The part of a parent's rect (in its local frame) that lies in the screen's safe area.
Rect SafePartOf(const Transform& parent, const Rect& parentRect) {
    Rect safe = Screen::safeArea();
    Vector3 lo = parent.InverseTransformPoint({safe.x, safe.y, 0});
    Vector3 hi = parent.InverseTransformPoint({safe.xMax(), safe.yMax(), 0});
    float x0 = std::max(parentRect.x, std::min(lo.x, hi.x)),
          y0 = std::max(parentRect.y, std::min(lo.y, hi.y));
    float x1 = std::min(parentRect.xMax(), std::max(lo.x, hi.x));
    float y1 = std::min(parentRect.yMax(), std::max(lo.y, hi.y));
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

void UiSystem::Visit(Transform& t, Canvas* canvas, Selectable* sel, bool world, bool parentHasRect,
                     const Rect& parentRect) {
    SceneObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = o.GetComponent<RectTransform>();
    Rect myRect = parentRect;
    bool hasRect = parentHasRect;
    if (Selectable* s = o.GetComponent<Selectable>(); s && s->enabled()) {
        sel = s;
        // Widgets place their parts (fill, handle, check mark, caption) before those are laid out.
        s->Refresh();
        if (s->popupOpen()) openPopups_.push_back(s);
    }
    if (rt) {
        SafeArea* safeArea = world ? nullptr : o.GetComponent<SafeArea>();
        if (safeArea && !safeArea->keepSize) {
            // Anchor to the safe area, expressed in the parent's rect.
            Rect safe = Screen::safeArea();
            float w = float(std::max(Screen::width(), 1)), h = float(std::max(Screen::height(), 1));
            rt->anchorMin = {safe.x / w, safe.y / h};
            rt->anchorMax = {safe.xMax() / w, safe.yMax() / h};
            rt->sizeDelta = {0, 0};
            rt->anchoredPosition = {0, 0};
        }
        if (parentHasRect && safeArea && safeArea->keepSize && t.parent())
            rt->Layout(SafePartOf(*t.parent(), parentRect));
        else if (parentHasRect)
            rt->Layout(parentRect);
        myRect = rt->rect();
        hasRect = true;
    }
    for (Component* c : o.components()) {
        if (auto* g = detail::ComponentAs<Graphic>(c); g && g->enabled() && rt)
            elements_.push_back({g, canvas, sel, world});
    }
    for (Transform* child : t.children()) Visit(*child, canvas, sel, world, hasRect, myRect);
}

void UiSystem::Refresh(bool force) {
    uint64_t frame = world_->clock().frameCount;
    // Lets the hit tests and BuildDrawData call Refresh freely: after the first call in a frame
    // they reuse the list.
    if (!force && frame == refreshedFrame_) return;
    refreshedFrame_ = frame;
    elements_.clear();
    openPopups_.clear();
    canvases_.clear();
    for (const Ref<Canvas>& ref : Canvas::Enabled()) {
        Canvas* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !c->gameObject().scene()) continue;
        // Nested canvases belong to their root's tree.
        Transform* p = c->transform().parent();
        bool nested = false;
        for (; p; p = p->parent())
            if (auto* pc = p->gameObject().GetComponent<Canvas>(); pc && pc->enabled()) nested = true;
        if (!nested) canvases_.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order in which Canvas::Enabled() lists
    // them.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    float w = float(Screen::width()), h = float(Screen::height());
    for (Canvas* c : canvases_) {
        Transform& t = c->transform();
        bool world = c->renderMode == RenderMode::WorldSpace;
        RectTransform* rt = c->GetComponent<RectTransform>();
        Rect root;
        if (!world) {
            // The canvas is placed at the screen centre and scaled so that its children work in
            // canvas units. A 1920x1080 screen at scale 2 gives a 960x540 root whose x runs from
            // -480 to 480.
            float s = c->scaleFactor();
            t.localPosition({w * 0.5f, h * 0.5f, 0});
            t.localRotation(Quaternion::identity());
            t.localScale({s, s, 1});
            Vector2 size{w / s, h / s};
            if (rt) {
                rt->pivot = {0.5f, 0.5f};
                rt->LayoutRoot(size);
            }
            root = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        } else {
            // A world-space canvas takes its size from its own sizeDelta and keeps its transform.
            // Without a RectTransform, its children are laid out in a 100x100 square around the
            // origin.
            if (rt) rt->LayoutRoot(rt->sizeDelta);
            root = rt ? rt->rect() : Rect{-50, -50, 100, 100};
        }
        // The canvas object itself is the root: visit it without laying it out again.
        SceneObject& o = c->gameObject();
        for (Component* comp : o.components())
            if (auto* g = detail::ComponentAs<Graphic>(comp); g && g->enabled() && rt)
                elements_.push_back({g, c, nullptr, world});
        for (Transform* child : t.children()) Visit(*child, c, nullptr, world, true, root);
    }
}

// ------------------------------------------------------------------------------------------ hit testing

bool UiSystem::LocalPointIn(RectTransform& rt, bool world, Vector2 screen, Vector2& local) const {
    const Transform& t = rt.transform();
    // Refresh gives screen canvases a transform in pixels, so the inverse transform alone takes a
    // screen point to local units.
    if (!world) {
        Vector3 p = t.InverseTransformPoint({screen.x, screen.y, 0});
        local = {p.x, p.y};
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    Matrix4x4 inv = t.worldToLocalMatrix();
    // The camera ray is moved into the rect's space, where the rect lies in the plane z = 0. From
    // z = -5 with a direction of z = 2, k is 2.5. A ray parallel to the plane, or one that meets
    // it behind its origin, hits nothing.
    Vector3 o = inv.MultiplyPoint3x4(ray.origin), d = inv.MultiplyVector(ray.direction);
    if (std::fabs(d.z) < 1e-9f) return false;
    float k = -o.z / d.z;
    if (k < 0) return false;
    Vector3 hit = o + d * k;
    local = {hit.x, hit.y};
    return true;
}

bool UiSystem::LocalPoint(const Element& e, Vector2 screen, Vector2& local) const {
    Graphic* g = e.graphic.get();
    RectTransform* rt = g ? g->rectTransform() : nullptr;
    return rt && LocalPointIn(*rt, e.worldSpace, screen, local);
}

bool UiSystem::PopupLocalPoint(Selectable& s, Vector2 screen, Vector2& local) const {
    RectTransform* rt = s.GetComponent<RectTransform>();
    return rt && LocalPointIn(*rt, false, screen, local);
}

bool UiSystem::OverOpenPopup(Vector2 screen) {
    Refresh();
    for (const Ref<Selectable>& ref : openPopups_) {
        Selectable* s = ref.get();
        Vector2 local;
        if (s && PopupLocalPoint(*s, screen, local) && s->PopupContains(local)) return true;
    }
    return false;
}

Graphic* UiSystem::HitGraphic(Vector2 screen) {
    Refresh();
    // Later elements are drawn over earlier ones, so the search starts at the end.
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        Graphic* g = e.graphic.get();
        if (!g || !g->raycastTarget) continue;
        Vector2 local;
        if (LocalPoint(e, screen, local) && g->rectTransform()->rect().Contains(local)) return g;
    }
    return nullptr;
}

Selectable* UiSystem::HitSelectable(Vector2 screen) {
    Refresh();
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        Graphic* g = e.graphic.get();
        if (!g || !g->raycastTarget) continue;
        Vector2 local;
        if (LocalPoint(e, screen, local) && g->rectTransform()->rect().Contains(local)) {
            Selectable* s = e.selectable.get();
            // The first raycast target under the point ends the search, even without a usable
            // widget: a plain panel over a button blocks it, and so does a widget that is not
            // interactable.
            return (s && s->interactable) ? s : nullptr;
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------------ pointer

void UiSystem::HandlePointer() {
    Vector3 p3 = Input::PointerPosition();
    Vector2 p{p3.x, p3.y};
    if (Input::PointerDown() && claimedFrame_ == Time::frameCount()) {
        // The game took this press: no widget gets it.
        pressed_.reset();
    } else if (Input::PointerDown()) {
        // An open popup takes the press first; any press closes every open popup.
        bool onPopup = false;
        for (const Ref<Selectable>& ref : openPopups_) {
            Selectable* s = ref.get();
            Vector2 local;
            if (s && PopupLocalPoint(*s, p, local) && s->PopupContains(local)) {
                s->OnPopupPress(local);
                onPopup = true;
            }
        }
        for (const Ref<Selectable>& ref : openPopups_)
            if (Selectable* s = ref.get()) s->ClosePopup();
        if (onPopup) {
            openPopups_.clear();
            return;
        }
        Selectable* s = HitSelectable(p);
        if (Selectable* f = focused_.get(); f && f != s) {
            f->OnDeselect();
            focused_.reset();
        }
        if (s) {
            Vector2 local;
            RectTransform* rt = s->GetComponent<RectTransform>();
            bool world = false;
            for (const Element& e : elements_)
                if (e.selectable == s) world = e.worldSpace;
            if (rt && LocalPointIn(*rt, world, p, local)) s->OnPointerDown(local);
            pressed_ = s;
            pressedWorld_ = world;
            if (s->TakesKeyboard()) focused_ = s;
        }
    }
    if (Selectable* s = pressed_.get()) {
        RectTransform* rt = s->GetComponent<RectTransform>();
        Vector2 local;
        if (Input::PointerHeld() && rt && LocalPointIn(*rt, pressedWorld_, p, local)) s->OnDrag(local);
        if (Input::PointerUp() || !Input::PointerHeld()) {
            bool over = HitSelectable(p) == s;
            pressed_.reset();
            s->OnPointerUp(over);
        }
    }
    if (Selectable* f = focused_.get()) {
        if (!f->isActiveAndEnabled()) {
            f->OnDeselect();
            focused_.reset();
        } else {
            f->OnSelectedUpdate();
        }
    }
}

void UiSystem::LateFrame(float deltaTime) {
    Refresh(true);
    screenGraphics_.clear();
    for (const Element& e : elements_)
        if (Graphic* g = e.graphic.get(); g && !e.worldSpace) screenGraphics_.push_back(g);
    labels_.Arrange(screenGraphics_, deltaTime);
    HandlePointer();
}

// ------------------------------------------------------------------------------------------ drawing

void UiSystem::Emit(Graphic& g, Selectable* sel, DrawList2D& out) {
    Color tint = Color::white();
    // The state tint goes only to the widget's target graphic; its other graphics, such as a
    // caption, get white.
    if (sel && sel->target() == &g) tint = sel->stateTint();
    Matrix4x4 m = g.transform().localToWorldMatrix();
    g.PopulateWithShadow(out, m, tint);
    if (sel) sel->PopulateOver(g, m, out);
}

void UiSystem::EmitElements(bool worldSpace, DrawList2D& out) {
    for (const Element& e : elements_)
        if (e.worldSpace == worldSpace)
            if (Graphic* g = e.graphic.get()) Emit(*g, e.selectable.get(), out);
}

void UiSystem::BuildDrawData() {
    Refresh();  // lays out again only when a scene load cleared the layout since LateFrame
    drawData_.Clear();
    const int width = std::max(Screen::width(), 1), height = std::max(Screen::height(), 1);
    std::vector<GUIRecord>* record = nullptr;
    if (keepGuiRecord_) {
        guiRecord_.clear();
        guiRecordFrame_ = world_->clock().frameCount;
        record = &guiRecord_;
    }
    if (!buildsDrawData_) {
        RunImmediateMode(nullptr, width, height, record);  // OnGUI still runs; what it draws goes nowhere
        return;
    }
    EmitElements(true, drawData_.world);
    EmitElements(false, drawData_.screen);
    for (const Ref<Selectable>& ref : openPopups_)
        if (Selectable* s = ref.get()) s->PopulatePopup(drawData_.screen);
    RunImmediateMode(&drawData_.screen, width, height, record);
}

void UiSystem::RunImmediateMode(DrawList2D* out, int screenWidth, int screenHeight,
                                std::vector<GUIRecord>* record) {
    GUI::Begin(out, screenWidth, screenHeight, record);
    world_->ForEachBehaviour(kCallOnGUI, [](Behaviour& b) {
        GUI::SetOwner(&b);
        try {
            b.OnGUI();
        } catch (const std::exception& ex) {
            Log::Exception(std::string("OnGUI of ") + b.gameObject().Path() + ": " + ex.what());
        }
    });
    GUI::End();
}

// ------------------------------------------------------------------------------------------ dump

void UiSystem::ForEachElement(const std::function<void(Graphic&, Selectable*, bool worldSpace)>& fn) {
    Refresh(true);
    for (const Element& e : elements_)
        if (Graphic* g = e.graphic.get()) fn(*g, e.selectable.get(), e.worldSpace);
}

const std::vector<GUIRecord>& UiSystem::ImmediateModeRecord() {
    uint64_t frame = world_->clock().frameCount;
    if (guiRecordFrame_ != frame) {
        guiRecord_.clear();
        guiRecordFrame_ = frame;
        RunImmediateMode(nullptr, std::max(Screen::width(), 1), std::max(Screen::height(), 1), &guiRecord_);
    }
    return guiRecord_;
}

// ------------------------------------------------------------------------------------------ queries

bool UI::IsPointerOverUI() {
    UiSystem* ui = UiSystem::Current();
    if (!ui) return false;
    Vector3 p = Input::PointerPosition();
    // Popups are not in the element list that HitGraphic searches, so they are tested separately.
    return ui->HitGraphic({p.x, p.y}) != nullptr || ui->OverOpenPopup({p.x, p.y});
}

bool UI::PointerOverInteractive() {
    UiSystem* ui = UiSystem::Current();
    if (!ui) return false;
    Vector3 p = Input::PointerPosition();
    return ui->HitSelectable({p.x, p.y}) != nullptr || ui->OverOpenPopup({p.x, p.y});
}

bool UI::PointerDownForGame() {
    // The hit test runs only in the frame of a press. Without a current UiSystem, every press
    // counts as the game's.
    return Input::PointerDown() && !IsPointerOverUI();
}

void UI::ClaimPress() {
    if (UiSystem* ui = UiSystem::Current()) ui->claimedFrame_ = Time::frameCount();
}

}  // namespace eng
