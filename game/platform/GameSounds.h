#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

/// The game's sounds, synthesised by its own code (nothing recorded is shipped): "tap",
/// "click", "gate_good", "gate_bad", "cheer", "boo", "tier_up", "hacker_hit", "slide", "pickup",
/// "finish" and the looping "music". tools/render-sounds writes them as WAV files to listen to.
struct GameSounds {
    /// Every clip, made afresh (the same samples every time).
    static std::vector<eng::AudioClip> Make();
    /// Each clip's name and length in samples, known without making it.
    struct Length {
        std::string name;
        size_t frames;
    };
    static std::vector<Length> Lengths();
    /// Registers the short cues once with eng::Audio (later calls do nothing); each is synthesised when
    /// it is first heard, never where nothing is heard (headless).
    static void Register();
    /// Registers the music loop the same way (the costliest clip: eight seconds of four parts, about
    /// three times the rest together).
    static void RegisterMusic();
};

}  // namespace game
