#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

// The folder's own entry must reach the disk too, or a crash right after the rename may bring back the
// old file. Some platforms and file systems cannot open or sync a folder; there the rename is all there
// is, and that is not an error.
bool SyncFolderOf(const std::string& path, std::string& error) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    const bool ok = code == 0 || code == EINVAL || code == ENOTSUP || code == EROFS;
    if (!ok) error = "cannot sync the folder " + folder.string() + ": " + std::strerror(code);
    ::close(fd);
    return ok;
}

}  // namespace

AtomicFile::AtomicFile(std::string path)
    : path_(std::move(path)), target_(FinalTarget(path_)), tmp_(target_ + ".tmp") {}

std::string AtomicFile::FinalTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path at(path);
    // As many links as the system itself follows before it calls a chain a loop.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at.string();
        fs::path next = fs::read_symlink(at, ec);
        if (ec) return at.string();
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return path;
}

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Open() {
    Discard();
    error_.clear();
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) return Fail("cannot write", tmp_);
    created_ = true;
    return true;
}

bool AtomicFile::Append(std::string_view bytes) {
    if (fd_ < 0) return false;
    if (!error_.empty()) return false;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail("cannot write", tmp_);
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0 || !error_.empty()) {
        if (error_.empty()) error_ = tmp_ + " is not open";
        Discard();
        return false;
    }
    if (::fsync(fd_) != 0) {
        Fail("cannot sync", tmp_);
        Discard();
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        Fail("cannot write", tmp_);
        Discard();
        return false;
    }
    if (std::rename(tmp_.c_str(), target_.c_str()) != 0) {
        Fail("cannot replace", target_);
        Discard();
        return false;
    }
    created_ = false;
    return SyncFolderOf(target_, error_);
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string& error) {
    AtomicFile file(path);
    const bool ok = file.Open() && file.Append(text) && file.Commit();
    if (!ok) error = file.error();
    return ok;
}

bool AtomicFile::Fail(const char* what, const std::string& file) {
    const int code = errno;  // before anything else can change it
    error_ = std::string(what) + " " + file + ": " + std::strerror(code);
    return false;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (created_) ::unlink(tmp_.c_str());
    created_ = false;
}

}  // namespace eng
