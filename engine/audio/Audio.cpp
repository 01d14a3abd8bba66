#include "engine/audio/Audio.h"

#include <map>
#include <set>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#ifdef SR_HAS_OPENAL
#include "engine/audio/OpenAlAudioDevice.h"
#endif
#ifdef SR_HAS_WEB_AUDIO
#include "engine/audio/WebAudioDevice.h"
#endif

namespace eng {

namespace {

// A registered clip: made, or made on first use (then `standIn` plays where nothing is heard).
struct ClipEntry {
    std::shared_ptr<const AudioClip> clip;
    std::function<AudioClip()> make;
    std::shared_ptr<const AudioClip> standIn;
};

struct AudioState {
    Mixer mixer{Audio::kSampleRate};
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>(Audio::kSampleRate);
    std::map<std::string, ClipEntry, std::less<>> clips;
    std::set<std::string, std::less<>> unknown;  // names already warned about
    bool anyWaiting = false;                     // a lazy clip may still wait to be made
    bool registeredThisFrame = false;            // ... and one was registered since the last update
};

AudioState& S() {
    static AudioState s;
    return s;
}

const std::shared_ptr<const AudioClip>& Made(ClipEntry& e) {
    if (!e.clip && e.make) {
        e.clip = std::make_shared<const AudioClip>(e.make());
        e.make = nullptr;
        e.standIn = nullptr;
    }
    return e.clip;
}

// Where sounds are heard, clips registered lazily are made one a frame after the frame that
// registered them, so none is made in the frame that first plays it (a hitch at the first gate).
void MakeOneWaitingClip(AudioState& s) {
    if (!s.anyWaiting || !s.device->Heard()) return;
    s.anyWaiting = false;
    for (auto& [name, e] : s.clips)
        if (e.make) {
            if (!s.registeredThisFrame) Made(e);
            s.anyWaiting = true;  // look again next frame: this one may have been the last
            break;
        }
    s.registeredThisFrame = false;
}

VoiceId Start(const std::string& name, float volume, AudioBus bus, bool loop) {
    AudioState& s = S();
    auto it = s.clips.find(name);
    if (it == s.clips.end()) {
        if (s.unknown.insert(name).second) Log::Warning("no sound named \"" + name + "\"");
        return {};
    }
    ClipEntry& e = it->second;
    const std::shared_ptr<const AudioClip>& clip = e.clip || s.device->Heard() ? Made(e) : e.standIn;
    VoiceId id = s.mixer.Play(clip, volume, bus, loop);
    if (!id) return id;
    s.device->Started(name, bus, loop);
    if (Events::enabled()) {
        nlohmann::json e = {{"name", name}, {"bus", AudioBusName(bus)}};
        if (loop) e["loop"] = true;
        Events::Emit("sound", std::move(e));
    }
    return id;
}

}  // namespace

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    S().device = device ? std::move(device) : std::make_unique<NullAudioDevice>(kSampleRate);
}

void Audio::UseDefaultDevice() {
#if defined(SR_HAS_WEB_AUDIO)
    auto device = std::make_unique<WebAudioDevice>();
#elif defined(SR_HAS_OPENAL)
    auto device = std::make_unique<OpenAlAudioDevice>();
#endif
#if defined(SR_HAS_WEB_AUDIO) || defined(SR_HAS_OPENAL)
    std::string error;
    if (device->Open(kSampleRate, error)) {
        Log::Info("sound: " + device->Describe());
        UseDevice(std::move(device));
        return;
    }
    Log::Info("sound off: " + error);
#else
    Log::Info("sound off: this build has no audio output");
#endif
    UseDevice(nullptr);
}

AudioDevice& Audio::device() {
    return *S().device;
}
Mixer& Audio::mixer() {
    return S().mixer;
}

void Audio::Update(float seconds, bool hidden) {
    AudioState& s = S();
    bool muted = hidden;
    if (World::Exists()) {
        World& w = World::Get();
        s.mixer.SetPaused(w.clock().timeScale <= 0);
        muted = muted || w.applicationPaused();
    }
    s.mixer.SetMuted(muted);
    s.device->Pump(s.mixer, seconds);
    MakeOneWaitingClip(s);
}

void Audio::Register(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    std::string name = clip->name;
    S().clips[name] = ClipEntry{std::move(clip), nullptr, nullptr};
}

void Audio::RegisterLazy(const std::string& name, size_t frames, std::function<AudioClip()> make) {
    auto standIn = std::make_shared<AudioClip>();
    standIn->name = name;
    standIn->sampleRate = kSampleRate;
    standIn->silentFrames = frames;
    AudioState& s = S();
    s.clips[name] = ClipEntry{nullptr, std::move(make), std::move(standIn)};
    s.anyWaiting = s.registeredThisFrame = true;
}

std::shared_ptr<const AudioClip> Audio::Find(const std::string& name) {
    auto it = S().clips.find(name);
    return it == S().clips.end() ? nullptr : Made(it->second);
}

bool Audio::Has(const std::string& name) {
    return S().clips.count(name) != 0;
}

VoiceId Audio::Play(const std::string& name, float volume, AudioBus bus) {
    return Start(name, volume, bus, false);
}
VoiceId Audio::PlayLoop(const std::string& name, float volume, AudioBus bus) {
    return Start(name, volume, bus, true);
}
void Audio::Stop(VoiceId id) {
    S().mixer.Stop(id);
}
bool Audio::IsPlaying(VoiceId id) {
    return S().mixer.IsPlaying(id);
}

void Audio::SetBusEnabled(AudioBus bus, bool enabled) {
    S().mixer.SetBusEnabled(bus, enabled);
}
bool Audio::BusEnabled(AudioBus bus) {
    return S().mixer.BusEnabled(bus);
}

void Audio::Reset() {
    AudioState& s = S();
    // A fresh mixer also restores volumes, bus switches and voice numbering, so ids from before
    // the reset must be dropped.
    s.mixer = Mixer(kSampleRate);
    s.clips.clear();
    s.unknown.clear();
    UseDevice(nullptr);
}

}  // namespace eng
