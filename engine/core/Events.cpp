#include "engine/core/Events.h"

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
    nlohmann::ordered_json line;
    line["frame"] = World::Exists() ? World::Get().clock().frameCount : 0;
    line["type"] = type;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    // Text from files, paths or the game may hold bytes that are not UTF-8; they become U+FFFD so an
    // event can never fail to be written.
    TheSink()(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (!TheObservers().list.empty()) Notify(type, fields);
}

void Events::SetSink(Sink sink) {
    TheSink() = std::move(sink);
}
void Events::ClearSink() {
    TheSink() = nullptr;
}

}  // namespace eng
