#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log: every line goes to standard error and to the listeners (the on-screen console,
/// the headless event stream).
struct Log {
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Subscribes; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// How many listeners are subscribed (tests check that an owner leaves none behind).
    static size_t ListenerCount();
    /// Lowest level written to standard error (default Info; headless runs may raise it).
    static void SetStderrLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
    /// The calling thread's stack, one frame per line, innermost first, without the frames of the log
    /// itself (`skip` drops that many more). Function names are demangled where the binary keeps them;
    /// otherwise a frame is its module and address. Empty where the platform cannot walk the stack.
    /// At most `maxFrames` frames. Costly: meant for the moment an error is shown, never for a frame's
    /// work.
    static std::string StackTrace(int skip = 0, int maxFrames = 8);
};

/// A log listener owned by the object that holds this member: it is removed when the holder goes
/// (also when a world is torn down without callbacks) or on Reset. A copy of the holder (a cloned
/// template) starts without one, since the listener usually captures the holder itself.
class LogSubscription {
public:
    LogSubscription() = default;
    LogSubscription(const LogSubscription&) {}
    /// Assignment keeps this holder's own listener.
    LogSubscription& operator=(const LogSubscription&) { return *this; }
    ~LogSubscription() { Reset(); }

    /// Replaces the listener (if any) with this one.
    void Subscribe(Log::Listener listener) {
        Reset();
        id_ = Log::AddListener(std::move(listener));
    }
    void Reset() {
        if (id_) Log::RemoveListener(id_);
        id_ = 0;
    }
    bool active() const { return id_ != 0; }

private:
    int id_ = 0;
};

}  // namespace eng
