#include "engine/core/Events.h"

#include "engine/core/World.h"

namespace eng {

namespace {
Events::Sink& TheSink() {
    static Events::Sink sink;
    return sink;
}
}  // namespace

bool Events::enabled() {
    return bool(TheSink());
}

void Events::Emit(std::string_view type, nlohmann::json fields) {
    if (!TheSink()) return;
    nlohmann::ordered_json line;
    line["frame"] = World::Exists() ? World::Get().clock().frameCount : 0;
    line["type"] = type;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    TheSink()(line.dump());
}

void Events::SetSink(Sink sink) {
    TheSink() = std::move(sink);
}
void Events::ClearSink() {
    TheSink() = nullptr;
}

}  // namespace eng
