#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

/// The machine-readable event stream of headless runs: one JSON object per notable event, stamped with
/// the frame. Nothing is built or written unless a sink is set, so emitting is cheap in play.
struct Events {
    using Sink = std::function<void(const std::string& line)>;

    /// True when a sink listens; check before building costly fields.
    static bool enabled();
    /// Sends {"frame": n, "type": type, ...fields} to the sink. Bytes that are not UTF-8 in the type
    /// or the fields' text are replaced by U+FFFD; emitting never throws for text.
    static void Emit(std::string_view type, nlohmann::json fields = nlohmann::json::object());
    static void SetSink(Sink sink);
    static void ClearSink();

    /// Sees every event as it is emitted (after the sink), whether or not a sink listens: the game's
    /// sound and haptic cues follow the moments the stream reports. An observer may emit events itself.
    using Observer = std::function<void(std::string_view type, const nlohmann::json& fields)>;
    /// Adds an observer; returns an id for RemoveObserver. While any observes, enabled() is true.
    static int AddObserver(Observer observer);
    static void RemoveObserver(int id);
};

}  // namespace eng
