#pragma once
#include <string>

#include "engine/audio/AudioBus.h"

namespace eng {

class Mixer;

/// Where the mixer's stream goes: a sound card (OpenAL on the desktop, the page's Web Audio in the
/// browser), or nowhere (NullAudioDevice). The Audio service pumps it once per frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Takes as many samples from the mixer as the device needs now; `seconds` is the frame's real
    /// time, for devices that keep no clock of their own.
    virtual void Pump(Mixer& mixer, float seconds) = 0;
    /// Told of every sound that starts (the null device records them).
    virtual void Started(const std::string& /*name*/, AudioBus /*bus*/, bool /*loop*/) {}
    /// False where nothing is heard (the null device): clips made on first use are not made for it,
    /// a silent stand-in of their length plays instead.
    virtual bool Heard() const { return true; }
    /// "running", "suspended" (a browser waiting for the first tap), "closed" or "null".
    virtual std::string State() const = 0;
    /// What the device is, for the log ("OpenAL Soft", "Web Audio", "null").
    virtual std::string Describe() const = 0;
};

}  // namespace eng
