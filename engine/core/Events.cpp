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
    // Text from files, paths or the game may hold bytes that are not UTF-8; they become U+FFFD so an
    // event can never fail to be written.
    TheSink()(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void Events::SetSink(Sink sink) {
    TheSink() = std::move(sink);
}
void Events::ClearSink() {
    TheSink() = nullptr;
}

}  // namespace eng
