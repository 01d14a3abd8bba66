#include "game/platform/Vibrator.h"

#include "engine/core/Events.h"
#include "engine/core/Haptics.h"
#include "engine/core/Log.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/platform/Vib.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// The durations reach the page as numbers, never as script text to run (the page runs no eval).
// clang-format off
EM_JS(void, sr_vibrate_pattern, (const double* ms, int count), {
    if (!navigator.vibrate) return;
    // The browser's pattern starts with a vibration; ours starts with a pause, hence the leading 0.
    var pattern = [0];
    for (var i = 0; i < count; i++) pattern.push(HEAPF64[(ms >> 3) + i]);
    try { navigator.vibrate(pattern); } catch (e) {}
});
// clang-format on
#endif

namespace game {

namespace {

std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> l;
    return l;
}

}  // namespace

void Vibrator::Vibrate(int64_t ms) {
    if (Listener()) Listener()("vibrate " + std::to_string(ms));
    if (eng::Events::enabled()) eng::Events::Emit("vibrate", {{"ms", ms}});
    eng::Haptics::Vibrate(int(ms));
}

void Vibrator::Pattern(const std::vector<int64_t>& pattern) {
    std::string text;
    for (int64_t d : pattern) text += (text.empty() ? "" : ",") + std::to_string(d);
    if (Listener()) Listener()("pattern " + text);
    if (eng::Events::enabled()) eng::Events::Emit("vibrate", {{"pattern", pattern}});
#ifdef __EMSCRIPTEN__
    const std::vector<double> ms(pattern.begin(), pattern.end());
    sr_vibrate_pattern(ms.data(), int(ms.size()));
#else
    eng::Log::Info("Vibration pattern (pause first, ms): " + text);
#endif
}

void Vibrator::SetListener(std::function<void(const std::string&)> listener) {
    Listener() = std::move(listener);
}

// The facade's accessors of this service: declared by the spine (game/main/A.h), defined here.
void A::Vibrate(int64_t ms) {
    Vibrator::Vibrate(ms);
}

void A::Vibrate(Vib v) {
    if (!GameController::IsVibration) return;
    switch (v) {
        case Vib::Success:
            Vibrator::Pattern({20, 20});
            break;
        case Vib::Warning:
            Vibrator::Pattern({10, 10});
            break;
        case Vib::Error:
            Vibrator::Pattern({20, 20, 20});
            break;
        case Vib::Light:
            Vibrator::Vibrate(10);
            break;
        case Vib::Medium:
            Vibrator::Vibrate(15);
            break;
        case Vib::Heavy:
            Vibrator::Vibrate(20);
            break;
    }
}

}  // namespace game
