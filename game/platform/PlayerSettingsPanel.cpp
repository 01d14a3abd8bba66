/*
 * Ties the menu's toggles to the stored settings in both directions: Start shows the stored state
 * and adds listeners, and a listener stores the change, then refreshes the panel from the store.
 */
#include "game/platform/PlayerSettingsPanel.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/platform/PlayerSettings.h"

namespace game {

namespace {

void ShowState(eng::Text* label, const char* name, bool on) {
    if (label) label->text = std::string(name) + (on ? " ON" : " OFF");
}

}  // namespace

void PlayerSettingsPanel::Refresh() {
    // The false argument keeps this from acting as a player's change; a listener firing here would
    // store the value and enter Refresh again.
    if (eng::Toggle* t = sound.get()) t->SetIsOn(PlayerSettings::Sound(), false);
    if (eng::Toggle* t = music.get()) t->SetIsOn(PlayerSettings::Music(), false);
    if (eng::Toggle* t = vibration.get()) t->SetIsOn(PlayerSettings::Vibration(), false);
    // Labels read the store rather than the toggles, so they are right even where a toggle is
    // unset.
    ShowState(soundLabel.get(), "SOUND", PlayerSettings::Sound());
    ShowState(musicLabel.get(), "MUSIC", PlayerSettings::Music());
    ShowState(vibrationLabel.get(), "VIBRATION", PlayerSettings::Vibration());
}

void PlayerSettingsPanel::Start() {
    Refresh();
    // The handles are taken by value: a listener outliving this panel (its toggle copied elsewhere)
    // finds the panel gone and only stores the setting.
    eng::Ref<PlayerSettingsPanel> self(*this);
    // The outer lambda is used only within Start, so capturing by reference is fine there; the
    // listener it adds copies self and set because it outlives this call.
    auto wire = [&](eng::Ref<eng::Toggle>& toggle, void (*set)(bool)) {
        if (eng::Toggle* t = toggle.get())
            t->listeners.push_back([self, set](bool on) {
                set(on);
                // This must follow set, since Refresh reads the value just stored.
                if (PlayerSettingsPanel* p = self.get()) p->Refresh();
            });
    };
    wire(sound, &PlayerSettings::SetSound);
    wire(music, &PlayerSettings::SetMusic);
    wire(vibration, &PlayerSettings::SetVibration);
}

void PlayerSettingsPanel::Bind(eng::TypeBuilder<PlayerSettingsPanel>& t) {
    t.field("sound", &PlayerSettingsPanel::sound)
        .field("music", &PlayerSettingsPanel::music)
        .field("vibration", &PlayerSettingsPanel::vibration)
        .field("soundLabel", &PlayerSettingsPanel::soundLabel)
        .field("musicLabel", &PlayerSettingsPanel::musicLabel)
        .field("vibrationLabel", &PlayerSettingsPanel::vibrationLabel);
}

}  // namespace game
