#pragma once
#include <cstdint>

namespace eng {

/// The mixer's groups of voices. Each has its own volume and on/off switch; a game pause holds the
/// effects and the music, while interface sounds (the click of a pause menu's button) still play.
enum class AudioBus : uint8_t {
    Sfx = 0,
    Music = 1,
    Ui = 2,
};

/// Number of buses.
inline constexpr int kAudioBusCount = 3;

/// "sfx", "music", "ui".
const char* AudioBusName(AudioBus bus);

}  // namespace eng
