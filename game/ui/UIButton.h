#pragma once
#include "game/main/MB.h"
#include "game/main/UIButtonType.h"

namespace game {

/// Put next to an eng::Button whose onClick calls this component's "Click": the press is forwarded to
/// the screen flow by `type` (every wait it passes is 0).
class UIButton : public MB {
public:
    UIButtonType type = UIButtonType::Pause;

    /// Pause, Resume, Play and Replay go to the screen flow; Settings, Save, Done and Clear go to the
    /// developer settings panel (GameSettings).
    void Click();

    static void Bind(eng::TypeBuilder<UIButton>& t);
};

}  // namespace game
