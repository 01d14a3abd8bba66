#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace eng {

namespace {

struct LogState {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool writing = false;
};

LogState& L() {
    static LogState s;
    return s;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = L();
    if (level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    if (s.writing) return;  // a listener that logs must not loop
    s.writing = true;
    auto listeners = s.listeners;  // a listener may unsubscribe while we call it
    for (auto& [id, fn] : listeners) fn(level, message);
    s.writing = false;
}

void Log::Info(std::string_view m) {
    Write(LogLevel::Info, m);
}
void Log::Warning(std::string_view m) {
    Write(LogLevel::Warning, m);
}
void Log::Error(std::string_view m) {
    Write(LogLevel::Error, m);
}
void Log::Exception(std::string_view m) {
    Write(LogLevel::Exception, m);
}

int Log::AddListener(Listener listener) {
    int id = L().nextId++;
    L().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::erase_if(L().listeners, [id](const auto& p) { return p.first == id; });
}

void Log::SetStderrLevel(LogLevel level) {
    L().stderrLevel = level;
}

}  // namespace eng
