#include "game/platform/Vibrator.h"

#include "engine/core/Events.h"
#include "engine/core/Haptics.h"
#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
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
    // The browser's pattern starts with a vibration; ours starts with a pause, hence the leading 0.
    std::string js = "if (navigator.vibrate) navigator.vibrate([0," + text + "]);";
    emscripten_run_script(js.c_str());
#else
    eng::Log::Info("Vibration pattern (pause first, ms): " + text);
#endif
}

void Vibrator::SetListener(std::function<void(const std::string&)> listener) {
    Listener() = std::move(listener);
}

}  // namespace game
