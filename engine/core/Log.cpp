#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#elif defined(__GLIBC__)
#include <cxxabi.h>
#include <execinfo.h>
#endif

namespace eng {

namespace {

struct LogState {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    // True while Write is calling listeners.
    bool writing = false;
};

// Built on first use, so code that logs during static initialisation finds a ready state.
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

// The threshold holds for standard error only. With it at Error, a Warning is not printed but
// still reaches the listeners.
void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = L();
    if (level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    // Comes after the print, so a message logged from inside a listener still shows on standard
    // error.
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

// Ids count up from 1 and are not handed out again, so removing an old id cannot drop a newer
// listener.
int Log::AddListener(Listener listener) {
    int id = L().nextId++;
    L().listeners.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id changes nothing. A listener removed while Write is running is still called for
// that message, because Write walks a copy.
void Log::RemoveListener(int id) {
    std::erase_if(L().listeners, [id](const auto& p) { return p.first == id; });
}

size_t Log::ListenerCount() {
    return L().listeners.size();
}

void Log::SetStderrLevel(LogLevel level) {
    L().stderrLevel = level;
}

#if !defined(__EMSCRIPTEN__) && defined(__GLIBC__)
namespace {

// "path/module(mangled+0x1f) [0x...]" becomes "demangled+0x1f (module)"; a frame without a name
// becomes "module+0x1f".
std::string DescribeFrame(const char* raw) {
    std::string s(raw);
    const size_t open = s.find('(');
    if (open == std::string::npos) return s;
    // Searches backwards from the parenthesis, so slashes later in the line do not count.
    const size_t slash = s.rfind('/', open);
    const std::string module = s.substr(slash == std::string::npos ? 0 : slash + 1,
                                        open - (slash == std::string::npos ? 0 : slash + 1));
    const size_t plus = s.find('+', open);
    if (plus == std::string::npos) return module;
    // Nothing between "(" and "+" means the frame has no name: "bin/run(+0x1f)" gives "run+0x1f".
    if (plus == open + 1) {
        const size_t close = s.find(')', plus);
        return module + s.substr(plus, close == std::string::npos ? std::string::npos : close - plus);
    }
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    // Fails for names that are not C++ symbols, such as "main", which are then shown as they
    // stand. With a null buffer the result is allocated by malloc, hence the free below.
    char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    const size_t close = s.find(')', plus);
    std::string out = (status == 0 && name ? std::string(name) : mangled) +
                      s.substr(plus, close == std::string::npos ? std::string::npos : close - plus) + " (" +
                      module + ")";
    std::free(name);
    return out;
}

}  // namespace
#endif

std::string Log::StackTrace(int skip, int maxFrames) {
    std::string out;
#if defined(__EMSCRIPTEN__)
    const int flags = EM_LOG_C_STACK | EM_LOG_NO_PATHS;
    // A call without a buffer only returns the size needed; the second call fills the text.
    const int size = emscripten_get_callstack(flags, nullptr, 0);
    if (size <= 0) return out;
    std::vector<char> buf(size_t(size) + 1, '\0');
    emscripten_get_callstack(flags, buf.data(), size);
    std::string all(buf.data());
    // The first lines are this function and the callstack call itself.
    size_t at = 0;
    for (int i = 0; i < 2 + skip && at != std::string::npos; ++i) {
        at = all.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    for (int n = 0; at != std::string::npos && at < all.size() && n < maxFrames; ++n) {
        const size_t end = all.find('\n', at);
        if (!out.empty()) out += '\n';
        std::string line = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // "at http://host:port/spotlight-run.wasm:wasm-function[7]:0x1f": the page's address is the
        // same on every line, so only the file is kept.
        if (const size_t scheme = line.find("://"); scheme != std::string::npos) {
            // Without a space or "(" before the address, find_last_of gives npos, and adding 1
            // wraps it to 0, the start of the line.
            const size_t from = line.find_last_of(" (", scheme) + 1;
            const size_t stop = line.find_first_of(" )", scheme);
            const size_t slash = line.rfind('/', stop == std::string::npos ? std::string::npos : stop);
            // The slashes of "://" sit at scheme + 1 and scheme + 2, so an address without a path
            // is left whole. Otherwise everything from the address's start through its last slash
            // goes.
            if (slash != std::string::npos && slash > scheme + 2) line.erase(from, slash + 1 - from);
        }
        const size_t text = line.find_first_not_of(' ');
        out += "  " + (text == std::string::npos ? line : line.substr(text));
        at = end == std::string::npos ? end : end + 1;
    }
#elif defined(__GLIBC__)
    void* frames[48];
    const int n = backtrace(frames, 48);
    char** names = backtrace_symbols(frames, n);
    if (!names) return out;
    // Frame 0 is StackTrace itself. The walk holds at most 48 frames, so a large skip leaves fewer
    // than maxFrames.
    for (int i = 1 + skip; i < n && i < 1 + skip + maxFrames; ++i) {
        if (!out.empty()) out += '\n';
        out += "  at " + DescribeFrame(names[i]);
    }
    // backtrace_symbols returns a single block holding the strings too, so only the array is
    // freed.
    std::free(names);
#else
    (void)skip;
    (void)maxFrames;
#endif
    return out;
}

}  // namespace eng
