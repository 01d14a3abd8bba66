#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

/// The game's sounds, synthesised by its own code at start (nothing recorded is shipped): "tap",
/// "click", "gate_good", "gate_bad", "cheer", "boo", "tier_up", "hacker_hit", "slide", "pickup",
/// "finish" and the looping "music". tools/render-sounds writes them as WAV files to listen to.
struct GameSounds {
    /// Every clip, made afresh (the same samples every time).
    static std::vector<eng::AudioClip> Make();
    /// Makes the short cues once and registers them with eng::Audio (later calls do nothing).
    static void Register();
    /// Makes the music loop once and registers it (the costliest clip: eight seconds of four parts,
    /// about three times the rest together), so a caller can make it a frame after the cues.
    static void RegisterMusic();
};

}  // namespace game
