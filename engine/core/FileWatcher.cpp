#include "engine/core/FileWatcher.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

FileWatcher::FileWatcher(std::string root, Mode mode) : root_(std::move(root)) {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) {
        error_ = root_ + " is not a folder";
        return;
    }
#ifdef __linux__
    if (mode == Mode::Native) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) {
            WatchTree("");
            if (error_.empty()) return;
            ::close(fd_);  // a tree too large for the kernel's watches: the poller still works
            fd_ = -1;
            folders_.clear();
            error_.clear();
        }
    }
#else
    (void)mode;
#endif
    stamps_ = Scan();
    lastScan_ = std::chrono::steady_clock::now();
}

FileWatcher::~FileWatcher() {
#ifdef __linux__
    if (fd_ >= 0) ::close(fd_);
#endif
}

void FileWatcher::WatchTree(const std::string& rel) {
#ifdef __linux__
    const std::string full = rel.empty() ? root_ : root_ + "/" + rel;
    const uint32_t events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE | IN_ONLYDIR;
    const int wd = inotify_add_watch(fd_, full.c_str(), events);
    if (wd < 0) {
        error_ = full + ": cannot watch (" + std::strerror(errno) + ")";
        return;
    }
    folders_[wd] = rel;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(full, ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec))
            WatchTree(Join(rel, entry.path().filename().string()));
#else
    (void)rel;
#endif
}

void FileWatcher::ReadKernelEvents(std::vector<std::string>& changed) {
#ifdef __linux__
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return;  // EAGAIN: nothing more for now
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + e->len);
            auto folder = folders_.find(e->wd);
            if (folder == folders_.end() || e->len == 0) continue;
            const std::string path = Join(folder->second, e->name);
            if (e->mask & IN_ISDIR) {
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                    // Files may have been written into the new folder before its watch began.
                    WatchTree(path);
                    std::error_code ec;
                    for (auto it = fs::recursive_directory_iterator(root_ + "/" + path, ec);
                         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                        if (it->is_regular_file(ec))
                            changed.push_back(fs::relative(it->path(), root_, ec).generic_string());
                }
                continue;
            }
            // A file just created is reported when it is closed, not while it is still empty.
            if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE)) changed.push_back(path);
        }
    }
#else
    (void)changed;
#endif
}

std::map<std::string, FileWatcher::Stamp> FileWatcher::Scan() const {
    std::map<std::string, Stamp> stamps;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const auto time = it->last_write_time(fileEc).time_since_epoch().count();
        const auto size = it->file_size(fileEc);
        if (fileEc) continue;
        stamps[fs::relative(it->path(), root_, fileEc).generic_string()] = {(long long)time,
                                                                            (unsigned long long)size};
    }
    return stamps;
}

std::vector<std::string> FileWatcher::Changes() {
    std::vector<std::string> changed;
    if (!ok()) return changed;
    if (fd_ >= 0) {
        ReadKernelEvents(changed);
    } else {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastScan_ < kPollInterval) return changed;
        lastScan_ = now;
        std::map<std::string, Stamp> stamps = Scan();
        for (const auto& [path, stamp] : stamps) {
            auto old = stamps_.find(path);
            if (old == stamps_.end() || old->second != stamp) changed.push_back(path);
        }
        for (const auto& [path, stamp] : stamps_)
            if (!stamps.count(path)) changed.push_back(path);
        stamps_ = std::move(stamps);
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

}  // namespace eng
