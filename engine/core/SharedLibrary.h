#pragma once
#include <string>

namespace eng {

/// A system library loaded when first needed instead of linked, so that a run that never uses it never
/// maps it: the headless game loads no window, GL or sound library. A loaded library stays for the
/// process (its code may still run, in callbacks or its own threads, until exit).
class SharedLibrary {
public:
    /// Loads `soname` ("libglfw.so.3"); false, with `error` naming the library and why it could not be
    /// loaded, when it is not there.
    bool Open(const std::string& soname, std::string& error);
    bool isOpen() const { return handle_ != nullptr; }
    /// The function `name` of the open library into `fn`; false, with `error` naming the library and
    /// the function, when it has none.
    template <class F>
    bool Bind(F& fn, const char* name, std::string& error) const {
        fn = reinterpret_cast<F>(Symbol(name, error));
        return fn != nullptr;
    }

private:
    void* Symbol(const char* name, std::string& error) const;
    void* handle_ = nullptr;
    std::string soname_;
};

/// A library's functions loaded once for the process: the first `Run` opens and binds them through
/// `load(SharedLibrary&, std::string& error)`; later calls give the same answer (and error) without
/// trying again.
class LibraryOnce {
public:
    template <class Load>
    bool Run(std::string& error, Load&& load) {
        if (!tried_) {
            tried_ = true;
            SharedLibrary lib;
            loaded_ = load(lib, failure_);
        }
        if (!loaded_) error = failure_;
        return loaded_;
    }

private:
    bool tried_ = false, loaded_ = false;
    std::string failure_;
};

}  // namespace eng
