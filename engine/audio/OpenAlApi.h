#pragma once
// The OpenAL functions the sound device calls, taken from libopenal when the first sound device opens
// rather than linked, so that a headless run never maps OpenAL and the sound servers' libraries under
// it. Include after <AL/al.h> and <AL/alc.h>: from here on each al name below calls through the loaded
// table. (The desktop's only: the browser has its own Web Audio device.)
#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace eng {

/// Loads the functions (once for the process); false, with `error` naming what is missing.
bool LoadOpenAlApi(std::string& error);

}  // namespace eng

// clang-format off
#define SR_OPENAL_FUNCTIONS(X) \
    X(alBufferData) \
    X(alDeleteBuffers) \
    X(alDeleteSources) \
    X(alGenBuffers) \
    X(alGenSources) \
    X(alGetError) \
    X(alGetSourcei) \
    X(alSourcePlay) \
    X(alSourceQueueBuffers) \
    X(alSourceStop) \
    X(alSourceUnqueueBuffers) \
    X(alSourcei) \
    X(alcCloseDevice) \
    X(alcCreateContext) \
    X(alcDestroyContext) \
    X(alcGetString) \
    X(alcMakeContextCurrent) \
    X(alcOpenDevice)
// clang-format on

namespace eng {

/// The loaded functions, one pointer per name of SR_OPENAL_FUNCTIONS.
struct OpenAlApi {
#define SR_OPENAL_DECLARE(name) decltype(&::name) name = nullptr;
    SR_OPENAL_FUNCTIONS(SR_OPENAL_DECLARE)
#undef SR_OPENAL_DECLARE
};
extern OpenAlApi g_openAlApi;

}  // namespace eng

#ifndef SR_OPENAL_API_DEFINITION
// clang-format off
#define alBufferData (::eng::g_openAlApi.alBufferData)
#define alDeleteBuffers (::eng::g_openAlApi.alDeleteBuffers)
#define alDeleteSources (::eng::g_openAlApi.alDeleteSources)
#define alGenBuffers (::eng::g_openAlApi.alGenBuffers)
#define alGenSources (::eng::g_openAlApi.alGenSources)
#define alGetError (::eng::g_openAlApi.alGetError)
#define alGetSourcei (::eng::g_openAlApi.alGetSourcei)
#define alSourcePlay (::eng::g_openAlApi.alSourcePlay)
#define alSourceQueueBuffers (::eng::g_openAlApi.alSourceQueueBuffers)
#define alSourceStop (::eng::g_openAlApi.alSourceStop)
#define alSourceUnqueueBuffers (::eng::g_openAlApi.alSourceUnqueueBuffers)
#define alSourcei (::eng::g_openAlApi.alSourcei)
#define alcCloseDevice (::eng::g_openAlApi.alcCloseDevice)
#define alcCreateContext (::eng::g_openAlApi.alcCreateContext)
#define alcDestroyContext (::eng::g_openAlApi.alcDestroyContext)
#define alcGetString (::eng::g_openAlApi.alcGetString)
#define alcMakeContextCurrent (::eng::g_openAlApi.alcMakeContextCurrent)
#define alcOpenDevice (::eng::g_openAlApi.alcOpenDevice)
// clang-format on
#endif
