#pragma once
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// Reports the files that change under a folder (written and closed, moved in or out, removed), as
/// paths relative to it with '/' between folders. On Linux it asks the kernel (inotify on every
/// folder of the tree; a folder made later is watched from when it appears); elsewhere, or when asked
/// for, it compares the tree's modification times and sizes at most every `kPollInterval`. It never
/// blocks: the game asks once a frame.
///
///     eng::FileWatcher watcher("assets");
///     for (const std::string& file : watcher.Changes()) Reload(file);   // "templates/Gate.json"
class FileWatcher {
public:
    enum class Mode { Native, Poll };
    /// How often the poller looks at the tree.
    static constexpr std::chrono::milliseconds kPollInterval{250};

    /// Starts watching `root` (Mode::Native: inotify where the system has it, else the poller).
    explicit FileWatcher(std::string root, Mode mode = Mode::Native);
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    /// False when the folder cannot be watched; error() says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    /// True when the kernel reports the changes (false: the poller).
    bool native() const { return fd_ >= 0; }

    /// The files changed since the last call, each once, in name order.
    std::vector<std::string> Changes();

private:
    using Stamp = std::pair<long long, unsigned long long>;  // modification time, size
    void WatchTree(const std::string& relativeFolder);
    void ReadKernelEvents(std::vector<std::string>& changed);
    std::map<std::string, Stamp> Scan() const;

    std::string root_;
    std::string error_;
    int fd_ = -1;
    std::map<int, std::string> folders_;   // inotify watch -> folder relative to the root ("" for it)
    std::map<std::string, Stamp> stamps_;  // the poller's last look
    std::chrono::steady_clock::time_point lastScan_{};
};

}  // namespace eng
