#include "engine/audio/WebAudioDevice.h"

#include <emscripten.h>

#include "engine/audio/Mixer.h"

// clang-format off
// The page's side: one audio context, and the end times of the buffers scheduled on it. Browsers start
// an audio context only inside a user gesture; these listeners resume it on the touch's end, the
// click and keys (mobile Chrome does not count a touch's start), on the page and on the canvas.
EM_JS(int, sr_audio_open, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try { context = new Context(); } catch (e) { return 0; }
    Module.srAudio = { context: context, end: 0, ends: [] };
    function resume() { if (context.state === "suspended") context.resume(); }
    ["touchend", "pointerup", "mouseup", "click", "keydown"].forEach(function(t) {
        document.addEventListener(t, resume, true);
    });
    return 1;
});
// The places of a ring of `ring` buffers that no scheduled buffer still waits in or plays from.
EM_JS(int, sr_audio_free, (int ring), {
    var a = Module.srAudio, now = a.context.currentTime;
    while (a.ends.length && a.ends[0] <= now) a.ends.shift();
    return ring - a.ends.length;
});
// One buffer of mono samples (-1..1), played where the previous one ends, or now if the stream ran dry.
EM_JS(void, sr_audio_queue, (const float* samples, int frames, int rate), {
    var a = Module.srAudio, context = a.context;
    var buffer = context.createBuffer(1, frames, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames));
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    var at = Math.max(a.end, context.currentTime);
    source.start(at);
    a.end = at + frames / rate;
    a.ends.push(a.end);
});
EM_JS(int, sr_audio_state, (), {
    var s = Module.srAudio ? Module.srAudio.context.state : "closed";
    return s === "running" ? 1 : s === "suspended" ? 2 : 3;
});
EM_JS(void, sr_audio_close, (), {
    if (Module.srAudio) Module.srAudio.context.close();
    Module.srAudio = null;
});
// clang-format on

namespace eng {

bool WebAudioDevice::Open(int sampleRate, std::string& error) {
    sampleRate_ = sampleRate;
    if (!sr_audio_open()) {
        error = "this browser has no Web Audio";
        return false;
    }
    open_ = true;
    return true;
}

WebAudioDevice::~WebAudioDevice() {
    if (open_) sr_audio_close();
}

void WebAudioDevice::Pump(Mixer& mixer, float) {
    if (!open_) return;
    // The first pump fills the whole ring; later ones refill the places of the buffers played since.
    for (int free = sr_audio_free(kBuffers); free > 0; --free) {
        mixer.Mix(samples_.data(), kBufferFrames);
        sr_audio_queue(samples_.data(), kBufferFrames, sampleRate_);
    }
}

std::string WebAudioDevice::State() const {
    if (!open_) return "closed";
    switch (sr_audio_state()) {
        case 1:
            return "running";
        case 2:
            return "suspended";
        default:
            return "closed";
    }
}

}  // namespace eng
