#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldCodecFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/rivals/HWPType.h"

namespace eng {
class Texture;
}

namespace game {

class Character;

/// One target of the waypoint HUD: what it points at, how its icon, arrow and label look, and its pulse.
/// Owned by the target's HWP and shared with the manager's list, so an entry outlives a destroyed
/// target until the manager drops it.
struct HWPInfo {
    /// Settings of the edge arrow drawn towards a target out of view.
    struct m_Arrow {
        bool ShowArrow = true;
        /// Texture path under assets/textures ("" for none).
        std::string ArrowIcon;
        eng::Vector3 ArrowOffset{};
        /// Pixels; 0 stops the arrow being drawn at any size (RemoveName).
        float size = 30;
    };

    /// The contestant this entry belongs to (set by Character::CreateName).
    eng::Ref<Character> character;
    /// Label text (the contestant's name).
    std::string text;
    /// What the entry points at; the HWP's own transform when left empty.
    eng::Ref<eng::Transform> m_Target;
    /// Icon texture path under assets/textures ("" for a plain tinted square).
    std::string m_Icon;
    eng::Color color = eng::Color::white();
    eng::Vector3 Offset{};
    HWPType m_TypeHud = HWPType::Decreasing;
    float m_MaxSize = 50;
    float HideOnCloseDistance = 0;
    float HideOnLargeDistance = 0;
    bool ShowDistance = true;
    bool ShowDynamically = false;
    bool isPalpitin = true;
    m_Arrow arrow;
    bool tip = false;
    bool Hide = false;

    /// The icon and arrow textures (loaded once; nullptr for an empty path).
    const eng::Texture* IconTexture();
    const eng::Texture* ArrowTexture();

private:
    std::shared_ptr<eng::Texture> icon_, arrowIcon_;
    std::string iconPath_, arrowPath_;
};

}  // namespace game

namespace eng {

/// An entry in scene files: an object of its settings, each key optional ("m_Icon", "color", "Offset",
/// "m_TypeHud", "m_MaxSize", "HideOnCloseDistance", "HideOnLargeDistance", "ShowDistance",
/// "ShowDynamically", "isPalpitin", "text", and "arrow": { "ShowArrow", "ArrowIcon", "ArrowOffset",
/// "size" }). The target is the HWP's own object.
template <>
struct FieldCodec<std::shared_ptr<game::HWPInfo>> {
    static constexpr const char* kind = "waypoint";
    static void Read(std::shared_ptr<game::HWPInfo>& v, const nlohmann::json& j, FieldReader& r);
    static void Write(const std::shared_ptr<game::HWPInfo>& v, nlohmann::json& out);
};

}  // namespace eng
