#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace game {

/// The game's app icon, drawn in code as its emoji are: a heart on a pink disc under a spotlight, on
/// the page's dark purple. The picture fills the whole square (a "maskable" icon: whatever shape a
/// phone cuts it to, the heart stays inside the middle 80 %).
struct AppIcon {
    /// The icon at size x size texels (the web page's manifest uses 192 and 512).
    static std::shared_ptr<eng::Texture> Draw(int size);
};

}  // namespace game
