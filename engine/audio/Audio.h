#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace eng {

/// The sound service: clips by name, one mixer, one output device. Game code plays by name:
///
///     eng::Audio::Register(clip);                          // once, at start
///     eng::Audio::Play("gate_good");                       // a one-shot effect
///     eng::Audio::PlayLoop("music", 0.5f, AudioBus::Music);
///
/// The backend that runs the frames picks the device (UseDevice: OpenAL in a window, Web Audio in a browser,
/// the null device headless) and calls Update after every World::Frame: the mixer pauses with the game
/// (a time scale of 0 holds effects and music), is muted while the app or page is hidden, and the
/// device takes what it needs. Without a device the null one stands in. Every sound that starts is an
/// event of the stream ("sound" {name, bus[, loop]}), told to the device, and recorded by the null one.
struct Audio {
    /// The mixer's rate (samples per second); clips are made at this rate.
    static constexpr int kSampleRate = 44100;

    /// Replaces the output device (nullptr: the null device).
    static void UseDevice(std::unique_ptr<AudioDevice> device);
    /// OpenAL (Web Audio in a browser) when a sound card answers, else the null device; one log line
    /// says which.
    static void UseDefaultDevice();
    static AudioDevice& device();
    static Mixer& mixer();

    /// Follows the world's pause and hidden state (and `hidden`: a minimised window), then pumps the
    /// device; `seconds` is the frame's real (unscaled) time.
    static void Update(float seconds, bool hidden = false);

    /// Adds or replaces a clip under its name.
    static void Register(std::shared_ptr<const AudioClip> clip);
    /// Adds a clip made later (synthesising takes time and memory): where sounds are heard, Update
    /// makes the waiting clips one a frame from the next frame on, and a sound played before its turn
    /// is made then; Find makes it too. On the null device none is made: a silent stand-in of `frames`
    /// samples plays instead, so it ends or loops when the clip would.
    static void RegisterLazy(const std::string& name, size_t frames, std::function<AudioClip()> make);
    /// The clip of that name (made now if it was registered lazily), or nullptr.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    /// True when a clip of that name is registered, made or not.
    static bool Has(const std::string& name);

    /// Plays a clip once; an empty id when the name is unknown (one warning per name), the bus is
    /// switched off or the volume is 0.
    static VoiceId Play(const std::string& name, float volume = 1, AudioBus bus = AudioBus::Sfx);
    /// Plays a clip in a loop until stopped.
    static VoiceId PlayLoop(const std::string& name, float volume = 1, AudioBus bus = AudioBus::Music);
    static void Stop(VoiceId id);
    static bool IsPlaying(VoiceId id);

    /// Switches a bus on or off (a player's sound or music setting).
    static void SetBusEnabled(AudioBus bus, bool enabled);
    static bool BusEnabled(AudioBus bus);

    /// Stops every voice, forgets the clips and goes back to the null device (tests, shutdown).
    static void Reset();
};

}  // namespace eng
