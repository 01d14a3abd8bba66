#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

bool SharedLibrary::Open(const std::string& soname, std::string& error) {
    soname_ = soname;
    // Never closed: a window or sound library may keep threads and callbacks into itself to the end.
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    const char* why = dlerror();
    error = "cannot load " + soname + (why ? std::string(": ") + why : std::string());
    return false;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    if (!handle_) {
        error = soname_ + " is not loaded (looking for " + name + ")";
        return nullptr;
    }
    void* p = dlsym(handle_, name);
    if (!p) error = soname_ + " has no function " + name;
    return p;
}

}  // namespace eng
