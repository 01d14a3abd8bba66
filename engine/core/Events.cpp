#include "engine/core/Events.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace eng {

namespace {
Events::Sink& TheSink() {
    static Events::Sink sink;
    return sink;
}

struct Observers {
    std::vector<std::pair<int, Events::Observer>> list;
    int nextId = 1;
};
Observers& TheObservers() {
    static Observers o;
    return o;
}

void Notify(std::string_view type, const nlohmann::json& fields) {
    auto& list = TheObservers().list;
    // By index, with a copy of each observer: one may add or remove observers while it is told.
    for (size_t i = 0; i < list.size(); ++i) {
        Events::Observer observer = list[i].second;
        observer(type, fields);
    }
}
// Text from files, paths or the game may hold bytes that are not UTF-8; they become U+FFFD so an
// event can never fail to be written.
std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// {"frame": ..., "type": ..., then the fields in their (sorted) order}; a field named "frame" or "type"
// gives the value in that place. Written out here rather than through an ordered JSON object, whose
// second instantiation of the JSON library would cost the web page 2 KB of brotli wasm.
std::string Line(std::string_view type, const nlohmann::json& fields) {
    const bool object = fields.is_object();
    auto field = [&](const char* key) { return object ? fields.find(key) : fields.end(); };
    const auto frame = field("frame"), kind = field("type");
    std::string line = "{\"frame\":";
    line +=
        frame != fields.end() ? Dump(*frame) : Dump(World::Exists() ? World::Get().clock().frameCount : 0);
    line += ",\"type\":";
    line += kind != fields.end() ? Dump(*kind) : Dump(type);
    if (object)
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it == frame || it == kind) continue;
            line += ',';
            line += Dump(it.key());
            line += ':';
            line += Dump(it.value());
        }
    line += '}';
    return line;
}

}  // namespace

bool Events::enabled() {
    return bool(TheSink()) || !TheObservers().list.empty();
}

int Events::AddObserver(Observer observer) {
    Observers& o = TheObservers();
    o.list.emplace_back(o.nextId, std::move(observer));
    return o.nextId++;
}

void Events::RemoveObserver(int id) {
    std::erase_if(TheObservers().list, [id](const auto& entry) { return entry.first == id; });
}

void Events::Emit(std::string_view type, nlohmann::json fields) {
    if (!TheSink()) {
        if (!TheObservers().list.empty()) Notify(type, fields);
        return;
    }
    TheSink()(Line(type, fields));
    if (!TheObservers().list.empty()) Notify(type, fields);
}

void Events::SetSink(Sink sink) {
    TheSink() = std::move(sink);
}
void Events::ClearSink() {
    TheSink() = nullptr;
}

}  // namespace eng
