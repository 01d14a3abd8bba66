#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Gui.h"
#include "game/main/MB.h"
#include "game/rivals/HWPInfo.h"

namespace game {

/// The waypoint HUD: draws over the 3D view an icon and a label for every registered target, over the
/// target while it is in view and as an arrow with an icon at the screen edge when it is not. For the
/// contestants the label is the name (with the distance to LocalPlayer when the entry asks) and the game
/// controller's followType picks what is drawn. Reached through instance().
class HWPManager : public MB {
public:
    /// Registered entries, drawn in this order.
    std::vector<std::shared_ptr<HWPInfo>> Huds;
    /// Origin of distances and of the test whether a target lies ahead.
    eng::Ref<eng::Transform> LocalPlayer;
    float offScreenArrowDis = 0;
    float offScreenNameDis = 100;
    float clampBorder = 12;
    bool useGizmos = true;
    float IconSize = 50;
    float OffScreenIconSize = 25;
    eng::Vector2 m_ReferenceResolution{800, 600};
    float m_MatchWidthOrHeight = 0;
    /// Tracks the real screen size every frame (scaling factor 1).
    bool AutoScale = true;
    /// Style of every label; Character::CreateName sets its size and offset from the screen width.
    eng::GUIStyle TextStyle;
    /// Label style settings from the scene (copied into TextStyle when the manager wakes).
    eng::Color textColor = eng::Color::white();
    int fontSize = 24;

    /// The scene's manager (found on first use and kept while it lives), or nullptr.
    static HWPManager* instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;

    void CreateHud(std::shared_ptr<HWPInfo> info);
    void RemoveHud(int i);
    void RemoveHud(const std::shared_ptr<HWPInfo>& hud);
    void HideStateHud(const std::shared_ptr<HWPInfo>& hud, bool hide);
    void HideStateHud(int i, bool hide);
    /// Distance from LocalPlayer to the entry's target + Offset; an empty entry or one whose target is
    /// gone is removed and 0 returned.
    float GetHudDistance(int i);
    /// One step of the alpha pulse: it sweeps between 0 and 1, 2 seconds each way.
    void Palpating(HWPInfo& hud) const;
    /// Draws entry i over its target (when it is drawn at all; see the drawing rules).
    void OnScreen(int i);
    /// Draws entry i's edge arrow, icon and label when its target is out of view.
    void OffScreen(int i);

    /// The on-screen icon's scale at distance D (already capped): Decreasing (D + 50) / 25 × 0.9 + 0.1,
    /// Increasing (50 − D) / 25 × 0.9 + 0.1, None iconSize.
    static float IconScale(HWPType type, float D, float iconSize);
    /// The label of an entry: the text, or with showDistance the text and "[N m]" on the next line
    /// (`sep` after the line break), N rounded with digit grouping.
    static std::string Label(const std::string& text, bool showDistance, float distance, const char* sep);
    /// n rounded to a whole number with digit grouping: 1234.4 → "1,234".
    static std::string Grouped(float n);

    static void Bind(eng::TypeBuilder<HWPManager>& t);

private:
    /// Whether the entry's contestant (if any) still races.
    static bool LiveCharacter(const HWPInfo& hud);
    bool Gone(int i);
};

}  // namespace game
