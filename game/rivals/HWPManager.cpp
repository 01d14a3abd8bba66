/*
 * Keeps the list of waypoint entries and draws them in the GUI pass. OnGUI filters out hidden
 * entries and those beyond their distance limits, then gives each remaining one to OnScreen, which
 * draws at the target's projected point, and to OffScreen, which draws at the screen edge. Both
 * decide for themselves whether they apply, with one rule for entries without a character and
 * another for contestants. Entries whose target is gone are erased along the way by Gone, so an
 * index can change its meaning during a pass. Drawing needs a camera and LocalPlayer.
 */
#include "game/rivals/HWPManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/rivals/Character.h"
#include "game/rivals/HWPUtility.h"

namespace game {

namespace {

eng::Ref<HWPManager> cached;

bool IsHudStyle(FollowType t) {
    return t == FollowType::Hud || t == FollowType::HudPointer || t == FollowType::HudPointerOff;
}

void DrawTextureIf(const eng::Rect& r, const eng::Texture* tex) {
    if (tex) eng::GUI::DrawTexture(r, tex);
}

}  // namespace

HWPManager* HWPManager::instance() {
    if (!cached) cached = eng::World::Get().FindObjectOfType<HWPManager>();
    return cached.get();
}

void HWPManager::Awake() {
    TextStyle.fontSize = fontSize;
    TextStyle.textColor = textColor;
    // Label wraps the distance in a color tag, which needs rich text.
    TextStyle.richText = true;
    TextStyle.alignment = eng::TextAnchor::MiddleCenter;
}

void HWPManager::OnDestroy() {
    // Only the cached manager clears the reference, so destroying another one leaves instance()
    // unchanged.
    if (cached.get() == this) cached = nullptr;
}

void HWPManager::Update() {
    // With the reference equal to the screen, RetineAspect takes log2(1) = 0 on both axes and
    // returns a factor of 1.
    if (AutoScale) m_ReferenceResolution = {float(eng::Screen::width()), float(eng::Screen::height())};
}

void HWPManager::CreateHud(std::shared_ptr<HWPInfo> info) {
    Huds.push_back(std::move(info));
}

// An index out of range is ignored. Entries behind the erased one move down by one, so stored
// indices go stale.
void HWPManager::RemoveHud(int i) {
    if (i >= 0 && i < int(Huds.size())) Huds.erase(Huds.begin() + i);
}

void HWPManager::RemoveHud(const std::shared_ptr<HWPInfo>& hud) {
    auto it = std::find(Huds.begin(), Huds.end(), hud);
    if (it == Huds.end()) {
        eng::Log::Info("Huds list don't contain this hud!");
        return;
    }
    Huds.erase(it);
}

// Matches by pointer identity and only within the list, so an entry that isn't registered yet
// keeps its flag.
void HWPManager::HideStateHud(const std::shared_ptr<HWPInfo>& hud, bool hide) {
    for (auto& h : Huds)
        if (h && h == hud) h->Hide = hide;
}

void HWPManager::HideStateHud(int i, bool hide) {
    if (i >= 0 && i < int(Huds.size()) && Huds[size_t(i)]) Huds[size_t(i)]->Hide = hide;
}

// Also true for an index out of range. Otherwise true means the entry was erased just now and i
// names its successor or the end of the list, so the drawing methods return at once and don't
// touch the index again.
bool HWPManager::Gone(int i) {
    if (i < 0 || i >= int(Huds.size())) return true;
    const auto& h = Huds[size_t(i)];
    if (h && h->m_Target) return false;
    Huds.erase(Huds.begin() + i);
    return true;
}

float HWPManager::GetHudDistance(int i) {
    // 0 stands for no distance as well: without LocalPlayer the result is the same as for a
    // removed entry.
    if (Gone(i) || !LocalPlayer) return 0;
    const HWPInfo& h = *Huds[size_t(i)];
    return (h.m_Target->position() + h.Offset - LocalPlayer->position()).magnitude();
}

// tip holds the direction between calls: true while fading out. The alpha may overshoot a limit by
// one step, and the next call turns it round.
void HWPManager::Palpating(HWPInfo& hud) const {
    if (hud.color.a <= 0) hud.tip = false;
    if (hud.color.a >= 1) hud.tip = true;
    hud.color.a += (hud.tip ? -0.5f : 0.5f) * DT();
}

float HWPManager::IconScale(HWPType type, float D, float iconSize) {
    switch (type) {
        case HWPType::Decreasing:
            // Despite its name this grows with distance: 1.9 at D = 0 and 3.7 at D = 50.
            // Increasing falls from 1.9 to 0.1 over the same range.
            return (D + 50) / 25 * 0.9f + 0.1f;
        case HWPType::Increasing:
            return (50 - D) / 25 * 0.9f + 0.1f;
        case HWPType::None:
            break;
    }
    return iconSize;
}

std::string HWPManager::Grouped(float n) {
    const long long v = std::llround(double(n));
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the number of digits left is a multiple of 3: 1234567 gets one
        // before the 2 (6 left) and one before the 5 (3 left). The sign is kept out of the count.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

std::string HWPManager::Label(const std::string& text, bool showDistance, float distance, const char* sep) {
    if (!showDistance) return text;
    const std::string dist = "<color=whitte>[" + Grouped(distance) + "m" + "]</color>";
    // Without text the separator is dropped too, so the label doesn't begin with a blank line.
    return text.empty() ? dist : text + sep + dist;
}

// False for an entry without a character, which sends it to the plain rule in OnScreen and
// OffScreen.
bool HWPManager::LiveCharacter(const HWPInfo& hud) {
    return hud.character && hud.character->data && hud.character->data->isLive;
}

void HWPManager::OnGUI() {
    if (!HWPUtility::mCamera() || !LocalPlayer || A::FollowType() == FollowType::None) return;
    for (int i = 0; i < int(Huds.size()); ++i) {
        const auto& h = Huds[size_t(i)];
        if (!h || h->Hide) continue;
        // A limit of 0 is switched off. With 10 and 100 the entry is drawn from 10 to 100 units,
        // both included.
        if (h->HideOnCloseDistance > 0 || h->HideOnLargeDistance > 0) {
            const float d = GetHudDistance(i);
            if (i >= int(Huds.size()) || Huds[size_t(i)] != h) continue;  // removed: its target is gone
            if (h->HideOnCloseDistance > 0 && d < h->HideOnCloseDistance) continue;
            if (h->HideOnLargeDistance > 0 && d > h->HideOnLargeDistance) continue;
        }
        OnScreen(i);
        if (i < int(Huds.size()) && Huds[size_t(i)] == h) OffScreen(i);
    }
}

void HWPManager::OnScreen(int i) {
    if (Gone(i)) return;
    HWPInfo& h = *Huds[size_t(i)];
    eng::Camera* cam = HWPUtility::mCamera();
    if (!cam || !LocalPlayer) return;
    const eng::Transform& target = *h.m_Target;
    const bool plain =
        !h.character && IsPlaying() && HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target);
    // Only plain entries have passed isOnScreen here; contestants depend on being live and on the
    // follow type.
    if (!plain && !(LiveCharacter(h) && IsHudStyle(A::FollowType()))) return;
    const eng::Vector3 P = target.position() + h.Offset;
    // Drops points beside or behind the player. This is measured from the player's forward
    // direction, not the camera's.
    if (eng::Vector3::Dot(LocalPlayer->forward(), P - LocalPlayer->position()) <= 0) return;

    const float sw = float(eng::Screen::width()), sh = float(eng::Screen::height());
    const eng::Vector3 vp = cam->WorldToViewportPoint(P);
    // Viewport y runs upwards and GUI y downwards: (0.5, 0.25) on 800 x 600 becomes (400, 450).
    float x = vp.x * sw, y = (1 - vp.y) * sh;
    if (!h.arrow.ShowArrow) {
        // Entries without an edge arrow are kept inside the border instead. std::clamp needs the
        // screen to be at least twice clampBorder on each axis.
        x = std::clamp(x, clampBorder, sw - clampBorder);
        y = std::clamp(y, clampBorder, sh - clampBorder);
    }
    const float d = (P - LocalPlayer->position()).magnitude();
    const float D = d > h.m_MaxSize ? 50 : d;
    const float c = IconScale(h.m_TypeHud, D, IconSize);
    const eng::Texture* icon = h.IconTexture();
    float w = c * float(icon ? icon->width() : 0), ht = c * float(icon ? icon->height() : 0);
    // Width and height are capped separately: a 64 x 16 icon at scale 3.7 would be 236.8 x 59.2
    // and is drawn 50 x 50 with m_MaxSize 50.
    if (w >= h.m_MaxSize) w = h.m_MaxSize;
    if (ht >= h.m_MaxSize) ht = h.m_MaxSize;
    if (h.isPalpitin) Palpating(h);

    eng::GUI::color = h.color;
    DrawTextureIf({x - w / 2, y - ht / 2, w, ht}, icon);
    if (!h.ShowDistance && h.text.empty()) return;
    const std::string label = Label(h.text, h.ShowDistance, d, "\n");
    const eng::Vector2 s = TextStyle.CalcSize(label);
    // Centres the label 10 pixels right of the icon's middle and 5 above its top edge.
    eng::GUI::Label({x - s.x / 2 + 10, y - s.y / 2 - (5 + ht / 2), s.x, s.y}, label, TextStyle);
}

void HWPManager::OffScreen(int i) {
    if (Gone(i)) return;
    HWPInfo& h = *Huds[size_t(i)];
    eng::Camera* cam = HWPUtility::mCamera();
    if (!cam || !LocalPlayer) return;
    const FollowType type = A::FollowType();
    const bool plain = !h.character && h.ArrowTexture() && h.arrow.ShowArrow && IsPlaying();
    // Contestants get an arrow once Kills reaches the number of characters less showFollowLive:
    // with 10 characters and 3, from 7 on.
    const bool rival = LiveCharacter(h) &&
                       GameController::Kills + A::GC().showFollowLive >= int(A::Characters().size()) &&
                       type != FollowType::Hud && type != FollowType::Follow;
    if (!plain && !rival) return;
    const eng::Transform& target = *h.m_Target;
    if (HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target)) {
        eng::GUI::color = eng::Color::white();
        return;
    }
    const eng::Transform& camTf = cam->transform();
    const eng::Vector3 local = camTf.InverseTransformDirection(target.position() - camTf.position());
    eng::GUI::color = h.color;
    if (h.isPalpitin) Palpating(h);
    const float W = float(cam->pixelWidth()), H = float(cam->pixelHeight());
    const HWPUtility::EdgePoint e = HWPUtility::EdgeArrow(local, W, H, cam->aspect(), h.arrow.size);
    const float rad = e.angle / 57.29577951308232f;
    const eng::Vector2 dir{std::cos(rad), std::sin(rad)};

    // Moves the arrow from the edge back towards the centre along its direction.
    const eng::Vector2 a = e.pivot - dir * offScreenArrowDis;
    const eng::Matrix4x4 saved = eng::GUI::matrix();
    // At 90 degrees, the bottom edge, the texture is drawn unturned, so its picture has to point
    // down; a target to the right turns it by -90.
    eng::GUIUtility::RotateAroundPivot(e.angle - 90, a);
    const float size = h.arrow.size;
    DrawTextureIf({a.x - size / 2, a.y - size / 2, size, size}, h.ArrowTexture());
    // Must come before the icon and label, which would otherwise be drawn rotated.
    eng::GUI::matrix(saved);

    const float sw = float(eng::Screen::width()), sh = float(eng::Screen::height());
    const float aspect = HWPUtility::RetineAspect(m_ReferenceResolution, m_MatchWidthOrHeight);
    const float is = OffScreenIconSize;
    // The std::max keeps the upper bound from falling below 20 on a tiny screen, as std::clamp
    // requires. At width 800 and icon size 25, x stays within 20 to 755.
    const eng::Rect iconRect{std::clamp(e.pivot.x, 20.0f, std::max(20.0f, sw - is - 20)),
                             std::clamp(e.pivot.y, 20.0f, std::max(20.0f, sh - is - 20)), is, is};
    DrawTextureIf(HWPUtility::ScalerRect(iconRect, aspect), h.IconTexture());

    // The two PointerOff types get the arrow and icon but no label.
    if (type != FollowType::HudPointerOff && type != FollowType::FollowPointerOff) {
        if (h.ShowDistance) {
            const float d = (target.position() - LocalPlayer->position()).magnitude();
            const std::string label = Label(h.text, true, d, "\n ");
            const eng::Vector2 s = TextStyle.CalcSize(label);
            const float lx =
                std::clamp(e.pivot.x, is + s.x + 30, std::max(is + s.x + 30, sw - is - 10 - s.x));
            const float ly =
                std::clamp(e.pivot.y, is + s.y + 35, std::max(is + s.y + 35, sh - s.y - is - 20));
            eng::GUI::Label(HWPUtility::ScalerRect({lx - s.x / 2, ly - s.y / 2, s.x, s.y}, aspect), label,
                            TextStyle);
        } else if (!h.text.empty()) {
            const eng::Vector2 s = TextStyle.CalcSize(h.text);
            // A name without distance turns with the arrow and sits offScreenNameDis inward from
            // the edge, while a label with distance stays upright.
            const eng::Vector2 np = e.pivot - dir * offScreenNameDis;
            const eng::Matrix4x4 before = eng::GUI::matrix();
            eng::GUIUtility::RotateAroundPivot(e.angle - 90, np);
            eng::GUI::Label(HWPUtility::ScalerRect({np.x - s.x / 2, np.y - s.y / 2, s.x, s.y}, aspect),
                            h.text, TextStyle);
            eng::GUI::matrix(before);
        }
    }
    // Resets the tint so that it doesn't colour what the GUI draws next.
    eng::GUI::color = eng::Color::white();
}

void HWPManager::Bind(eng::TypeBuilder<HWPManager>& t) {
    t.field("LocalPlayer", &HWPManager::LocalPlayer)
        .field("offScreenArrowDis", &HWPManager::offScreenArrowDis)
        .field("offScreenNameDis", &HWPManager::offScreenNameDis)
        .field("clampBorder", &HWPManager::clampBorder)
        .field("useGizmos", &HWPManager::useGizmos)
        .field("IconSize", &HWPManager::IconSize)
        .field("OffScreenIconSize", &HWPManager::OffScreenIconSize)
        .field("m_ReferenceResolution", &HWPManager::m_ReferenceResolution)
        .field("m_MatchWidthOrHeight", &HWPManager::m_MatchWidthOrHeight)
        .field("AutoScale", &HWPManager::AutoScale)
        .field("textColor", &HWPManager::textColor)
        .field("fontSize", &HWPManager::fontSize);
}

}  // namespace game
