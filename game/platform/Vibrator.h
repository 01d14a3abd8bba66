#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// The device vibrator: the browser's vibration call on the web, a log line on the desktop. Every
/// request is an event of the stream: "vibrate" {ms} or {pattern}.
struct Vibrator {
    /// Vibrates for ms milliseconds.
    static void Vibrate(int64_t ms);
    /// Plays a pattern once: durations in milliseconds alternating pause, vibration, pause ...,
    /// starting with a pause.
    static void Pattern(const std::vector<int64_t>& pattern);
    /// Sees every request as text ("vibrate 20" / "pattern 20,20"); tests listen here.
    static void SetListener(std::function<void(const std::string&)> listener);
};

}  // namespace game
