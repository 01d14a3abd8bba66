// Fuzzes the pointer-input script: parse any text, then play the steps it accepted, frame by frame,
// into the engine's input. A refused script must be refused with the reader's own error; an accepted
// one must hold only steps the runner can play.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Input.h"
#include "game/app/InputScript.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Play(app::InputScript& script) {
    const auto& steps = script.steps();
    int last = 0;
    for (const app::InputScript::Step& s : steps) {
        Check(s.frame >= last);  // in time order, none before frame 0
        Check(std::isfinite(s.position.x) && std::isfinite(s.position.y));
        last = s.frame;
    }
    eng::Input::Reset();
    for (const app::InputScript::Step& s : steps) {
        script.Apply(s.frame);
        eng::Input::BeginFrame();
    }
    eng::Input::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::InputScript script;
    try {
        script = app::InputScript::FromJsonText(text, "fuzz.json");
    } catch (const std::runtime_error&) {
        return 0;  // the reader's refusal (script or JSON fault, with file and place)
    }
    Play(script);
    return 0;
}
