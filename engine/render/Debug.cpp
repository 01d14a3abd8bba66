#include "engine/render/Debug.h"

#include "engine/core/World.h"

namespace eng {

// Development builds draw them; release builds (the desktop presets' RelWithDebInfo, the web page's
// MinSizeRel) only when the game asks (--debug-lines).
#ifdef NDEBUG
bool Debug::enabled = false;
#else
bool Debug::enabled = true;
#endif

namespace {
std::vector<Debug::Line>& Lines() {
    static std::vector<Debug::Line> l;
    return l;
}
double Now() {
    // Without a world the time is 0, so a timed line then stays until a later clock passes its end
    // or Clear runs.
    return World::Exists() ? World::Get().clock().time : 0.0;
}
}  // namespace

void Debug::DrawLine(Vector3 a, Vector3 b, Color color, float duration) {
    if (!enabled) return;
    Lines().push_back({a, b, color, Now() + duration, duration <= 0});
}

void Debug::DrawRay(Vector3 origin, Vector3 direction, Color color, float duration) {
    DrawLine(origin, origin + direction, color, duration);
}

const std::vector<Debug::Line>& Debug::lines() {
    return Lines();
}

void Debug::EndFrame() {
    double now = Now();
    std::erase_if(Lines(), [now](const Line& l) { return l.oneFrame || l.until <= now; });
}

void Debug::Clear() {
    Lines().clear();
}

}  // namespace eng
