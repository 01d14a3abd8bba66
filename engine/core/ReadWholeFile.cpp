#include "engine/core/ReadWholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

std::optional<std::string> Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, size_t maxBytes, std::string* error) {
    // Opened without blocking and checked on the open file: a pipe must not hang the game, and a
    // device or a pipe put at the path after a check is refused all the same.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return Refuse(error, path + ": file not found");
    if (fd < 0) return Refuse(error, "cannot open " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return Refuse(error, path + (folder ? " is a folder, not a file" : " is not a regular file"));
    }
    const std::string tooLarge = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    if (uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        return Refuse(error, tooLarge);
    }
    std::string text;
    text.reserve(size_t(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return Refuse(error, "cannot read " + path + ": " + std::strerror(code));
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + size_t(n) > maxBytes) {
            ::close(fd);
            return Refuse(error, tooLarge);
        }
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    return text;
}

}  // namespace eng
