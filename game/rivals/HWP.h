#pragma once
#include <memory>

#include "game/main/MB.h"
#include "game/rivals/HWPInfo.h"

namespace game {

/// Marks its object as a target of the waypoint HUD: on its first frame it registers its entry with
/// the scene's HWPManager (logging an error when the scene has none).
class HWP : public MB {
public:
    HWP() = default;
    HWP(const HWP& o);
    HWP& operator=(const HWP&) = delete;

    /// The entry; shared with the manager once registered. A copied HWP gets its own copy.
    std::shared_ptr<HWPInfo> info = std::make_shared<HWPInfo>();

    void Start() override;
    /// Draws the entry again / stops drawing it (warns when the scene has no manager).
    void Show();
    void Hide();

    static void Bind(eng::TypeBuilder<HWP>& t);
};

}  // namespace game
