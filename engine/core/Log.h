#pragma once
#include <functional>
#include <string>
#include <string_view>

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

}  // namespace eng
