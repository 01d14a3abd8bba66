#include "support/FsyncRecorder.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace testsupport {

namespace {

std::vector<std::string>& Synced() {
    static std::vector<std::string> paths;
    return paths;
}

std::string PathOf(int fd) {
    char buf[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    return n < 0 ? "?" : std::string(buf, size_t(n));
}

}  // namespace

const std::vector<std::string>& SyncedPaths() {
    return Synced();
}
void ClearSyncedPaths() {
    Synced().clear();
}

}  // namespace testsupport

// Defined in the executable, this fsync is the one the engine's code calls.
extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    static Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
    testsupport::Synced().push_back(testsupport::PathOf(fd));
    return real(fd);
}
