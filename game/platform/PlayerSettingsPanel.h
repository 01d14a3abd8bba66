#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
class Toggle;
}  // namespace eng

namespace game {

/// The menu's row of player switches (UI/PlayerSettings): sound, music and vibration. Each switch
/// shows the stored value when the menu wakes, stores a change at once and applies it at once
/// (PlayerSettings); its label says the state ("SOUND ON" / "SOUND OFF"). A switch left unset in the
/// template is skipped.
class PlayerSettingsPanel : public eng::Behaviour {
public:
    eng::Ref<eng::Toggle> sound, music, vibration;
    eng::Ref<eng::Text> soundLabel, musicLabel, vibrationLabel;

    void Start() override;
    /// Sets the switches and labels from the store without storing anything.
    void Refresh();

    static void Bind(eng::TypeBuilder<PlayerSettingsPanel>& t);
};

}  // namespace game
