#include "engine/audio/OpenAlAudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OpenAlApi.h"

namespace eng {

bool OpenAlAudioDevice::Open(int sampleRate, std::string& error) {
    sampleRate_ = sampleRate;
    if (!LoadOpenAlApi(error)) return false;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device";
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the audio device refused a context";
        return false;
    }
    device_ = device;
    context_ = context;
    if (const ALCchar* n = alcGetString(device, ALC_DEVICE_SPECIFIER)) name_ = std::string("OpenAL: ") + n;
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
        error = "OpenAL could not make its source and buffers";
        return false;
    }
    return true;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    if (!context_) return;
    alSourceStop(source_);
    // Emptying the queue needs a stopped source, and buffers still queued cannot be deleted.
    // Likewise the context must stop being current before it is destroyed, and the device closes
    // last.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlAudioDevice::Fill(Mixer& mixer, unsigned buffer) {
    mixer.Mix(pcm_.data(), kBufferFrames);
    // OpenAL copies the samples, so pcm_ can be reused for the next buffer at once.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(), ALsizei(pcm_.size() * sizeof(int16_t)), sampleRate_);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void OpenAlAudioDevice::Pump(Mixer& mixer, float) {
    if (!context_) return;
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (queued == 0) {
        // First pump, or after the stream ran dry: queue the whole ring.
        for (unsigned b : buffers_) Fill(mixer, b);
    } else {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint b = 0;
            // A buffer must leave the queue before its data can be replaced; the oldest comes out
            // first.
            alSourceUnqueueBuffers(source_, 1, &b);
            Fill(mixer, b);
        }
    }
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source that has played out its queue stops by itself, so it is restarted here, after fresh
    // buffers are queued. The first start happens the same way.
    if (state != AL_PLAYING) alSourcePlay(source_);
}

std::string OpenAlAudioDevice::State() const {
    return context_ ? "running" : "closed";
}

}  // namespace eng
