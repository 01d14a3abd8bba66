#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

const char* AudioBusName(AudioBus bus) {
    switch (bus) {
        case AudioBus::Sfx:
            return "sfx";
        case AudioBus::Music:
            return "music";
        case AudioBus::Ui:
            return "ui";
    }
    return "sfx";
}

namespace {
constexpr float kKnee = 0.7f;
constexpr float kGlideSeconds = 0.008f;  // a bus's level changes over about 8 ms
}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {
    // Step for a full swing from 0 to 1: at 44100 Hz, 0.008 s is 352.8 samples, so the gain moves
    // about 0.00283 per sample.
    glide_ = 1.0f / (kGlideSeconds * float(sampleRate_));
}

float Mixer::Limit(float x) {
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    float over = (a - kKnee) / (1 - kKnee);
    // An input of 1.0 gives over = 1 and y = 0.85; 1.3 gives over = 2 and y = 0.9.
    float y = kKnee + (1 - kKnee) * over / (1 + over);  // rises ever slower towards 1, never reaching it
    return x < 0 ? -y : y;
}

bool Mixer::Held(AudioBus b) const {
    return muted_ || (paused_ && b != AudioBus::Ui);
}

float Mixer::Target(AudioBus b) const {
    const BusState& s = Bus(b);
    return (Held(b) || !s.enabled) ? 0.0f : s.volume;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (!id) return nullptr;
    for (Voice& v : voices_)
        if (v.clip && v.id == id.value) return &v;
    return nullptr;
}
const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

Mixer::Voice* Mixer::FreeVoice() {
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (!v.clip) return &v;
        // Ids grow with each Play, so the smallest is the oldest. The result is null only when
        // every voice is a loop.
        if (!v.loop && (!oldest || v.id < oldest->id)) oldest = &v;
    }
    return oldest;
}

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, AudioBus bus, bool loop) {
    if (!clip || clip->frames() == 0 || !(volume > 0) || !Bus(bus).enabled) return {};
    Voice* v = FreeVoice();
    if (!v) return {};
    *v = Voice{std::move(clip), 0, std::min(volume, 1.0f), bus, loop, nextId_++};
    if (nextId_ == 0) nextId_ = 1;
    return VoiceId{v->id};
}

void Mixer::Stop(VoiceId id) {
    if (Voice* v = Find(id)) *v = Voice{};
}
void Mixer::StopBus(AudioBus bus) {
    for (Voice& v : voices_)
        if (v.clip && v.bus == bus) v = Voice{};
}
void Mixer::StopAll() {
    for (Voice& v : voices_) v = Voice{};
}
bool Mixer::IsPlaying(VoiceId id) const {
    return Find(id) != nullptr;
}
int Mixer::activeVoices() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return bool(v.clip); }));
}

namespace {
// 0..1; not-a-number is silence, so a bad setting can never fill the stream with NaN.
float UnitVolume(float v) {
    return v > 0 ? std::min(v, 1.0f) : 0.0f;
}
}  // namespace

void Mixer::SetVolume(float volume) {
    master_ = UnitVolume(volume);
}
void Mixer::SetBusVolume(AudioBus bus, float volume) {
    Bus(bus).volume = UnitVolume(volume);
}
void Mixer::SetBusEnabled(AudioBus bus, bool enabled) {
    Bus(bus).enabled = enabled;
}

bool Mixer::Silent() const {
    for (const Voice& v : voices_)
        if (v.clip && !v.clip->samples.empty()) return false;
    for (int b = 0; b < kAudioBusCount; ++b)
        if (buses_[size_t(b)].gain != Target(AudioBus(b))) return false;
    return true;
}

// A stand-in (no samples) moves on by a block, unless its bus is held; it ends or wraps as the clip.
void Mixer::AdvanceStandIn(Voice& v, int frames) {
    if (Held(v.bus) && Bus(v.bus).gain <= 0) return;
    const size_t length = v.clip->silentFrames;
    v.position += size_t(frames);
    if (v.position < length) return;
    if (v.loop)
        v.position %= length;
    else
        v = Voice{};
}

// A voice on a bus whose level is where it should be: one gain for the whole block.
void Mixer::MixSettled(Voice& v, float* out, int frames, float gain) {
    const std::vector<float>& data = v.clip->samples;
    const float volume = v.volume;
    for (int i = 0; i < frames;) {
        // The stretch up to the block's end or the clip's, whichever comes first.
        const int n = int(std::min<size_t>(size_t(frames - i), data.size() - v.position));
        const float* in = data.data() + v.position;
        for (int k = 0; k < n; ++k) out[i + k] += in[k] * volume * gain;
        i += n;
        v.position += size_t(n);
        if (v.position >= data.size()) {
            if (!v.loop) return;
            v.position = 0;
        }
    }
}

// A voice on a bus whose level glides towards target, sample by sample.
void Mixer::MixGliding(Voice& v, float* out, int frames, float gain, float target, bool held) {
    const std::vector<float>& data = v.clip->samples;
    for (int i = 0; i < frames; ++i) {
        gain += std::clamp(target - gain, -glide_, glide_);
        if (held && gain <= 0) break;
        out[i] += data[v.position] * v.volume * gain;
        if (++v.position >= data.size()) {
            if (!v.loop) break;
            v.position = 0;
        }
    }
}

void Mixer::MixBlock(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    // Nothing audible plays and no level is still gliding: the block is silence, and mixing it would
    // change nothing (the limiter keeps 0 at 0). Stand-ins only move on.
    if (Silent()) {
        for (Voice& v : voices_)
            if (v.clip) AdvanceStandIn(v, frames);
        return;
    }
    ++mixedBlocks_;
    for (int b = 0; b < kAudioBusCount; ++b) {
        const AudioBus bus = AudioBus(b);
        BusState& s = buses_[size_t(b)];
        const float target = Target(bus);
        // A held bus keeps its voices where they are once its fade is over.
        const bool held = Held(bus);
        if (held && s.gain <= 0) continue;
        const float gainAtStart = s.gain;
        for (Voice& v : voices_) {
            if (!v.clip || v.bus != bus) continue;
            const std::vector<float>& data = v.clip->samples;
            if (data.empty()) {
                AdvanceStandIn(v, frames);
                continue;
            }
            if (gainAtStart == target) {
                MixSettled(v, out, frames, target);
            } else {
                MixGliding(v, out, frames, gainAtStart, target, held);
            }
            if (!v.loop && v.position >= data.size()) v = Voice{};
        }
        if (s.gain != target)
            for (int i = 0; i < frames; ++i) s.gain += std::clamp(target - s.gain, -glide_, glide_);
    }
    for (int i = 0; i < frames; ++i) out[i] = Limit(out[i] * master_);
}

void Mixer::Mix(float* out, int frames) {
    while (frames > 0) {
        int n = std::min(frames, int(scratch_.size()));
        MixBlock(out, n);
        out += n;
        frames -= n;
    }
}

void Mixer::Mix(int16_t* out, int frames) {
    while (frames > 0) {
        int n = std::min(frames, int(scratch_.size()));
        MixBlock(scratch_.data(), n);
        // Limit keeps samples within -1..1, so the scaled value fits 16 bits: 0.85 becomes 27852.
        for (int i = 0; i < n; ++i) out[i] = int16_t(std::lround(scratch_[i] * 32767.0f));
        out += n;
        frames -= n;
    }
}

}  // namespace eng
