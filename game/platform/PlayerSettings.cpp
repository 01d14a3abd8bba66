/*
 * Reads the switches from storage on each call and pushes changes to whatever acts on them; no
 * copy is cached here.
 */
#include "game/platform/PlayerSettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Prefs.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/platform/SoundCues.h"

namespace game {

namespace {
// The bool rule of the store: on exactly when the stored integer is 1; absent means on.
bool Stored(const char* key) {
    return eng::Prefs::GetInt(key, 1) == 1;
}
}  // namespace

bool PlayerSettings::Sound() {
    return Stored(kSoundKey);
}
bool PlayerSettings::Music() {
    return Stored(kMusicKey);
}
bool PlayerSettings::Vibration() {
    return ExtensionData::B(Data::IsVibration);
}

void PlayerSettings::SetSound(bool on) {
    eng::Prefs::SetInt(kSoundKey, on ? 1 : 0);
    Apply();
}

void PlayerSettings::SetMusic(bool on) {
    eng::Prefs::SetInt(kMusicKey, on ? 1 : 0);
    // Apply enables the music bus before StartMusic runs; turning music off just disables the bus.
    Apply();
    if (on) SoundCues::StartMusic();
}

void PlayerSettings::SetVibration(bool on) {
    ExtensionData::Set(Data::IsVibration, on);
    // Vibration has no mixer bus, so the flag is set directly instead of through Apply.
    GameController::IsVibration = on;
}

void PlayerSettings::Apply() {
    // One stored switch drives both the effects and interface buses, so they cannot differ after
    // this.
    const bool sound = Sound();
    eng::Audio::SetBusEnabled(eng::AudioBus::Sfx, sound);
    eng::Audio::SetBusEnabled(eng::AudioBus::Ui, sound);
    eng::Audio::SetBusEnabled(eng::AudioBus::Music, Music());
    GameController::IsVibration = Vibration();
}

}  // namespace game
