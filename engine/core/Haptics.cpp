/*
 * Passes a vibration request to navigator.vibrate in an Emscripten build, where a browser without
 * that function ignores it, and logs the request elsewhere.
 */
#include "engine/core/Haptics.h"

#include <string>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// clang-format off
EM_JS(void, sr_vibrate, (int ms), {
    if (navigator.vibrate) { try { navigator.vibrate(ms); } catch (e) {} }
});
// clang-format on
#endif

namespace eng {

void Haptics::Vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    sr_vibrate(milliseconds);
#else
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
#endif
}

}  // namespace eng
