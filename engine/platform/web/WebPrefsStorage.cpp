#include "engine/platform/web/WebPrefsStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, sr_storage_get, (const char* key), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(key));
        if (v === null) return 0;
        var n = lengthBytesUTF8(v) + 1;
        var p = _malloc(n);
        stringToUTF8(v, p, n);
        return p;
    } catch (e) { return 0; }
});
EM_JS(int, sr_storage_set, (const char* key, const char* value), {
    try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; }
    catch (e) { return 0; }
});
EM_JS(int, sr_storage_has, (const char* key), {
    try { return window.localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1; }
    catch (e) { return 0; }
});
EM_JS(int, sr_storage_rename, (const char* from, const char* to), {
    try {
        var v = window.localStorage.getItem(UTF8ToString(from));
        if (v === null) return 0;
        window.localStorage.setItem(UTF8ToString(to), v);
        window.localStorage.removeItem(UTF8ToString(from));
        return 1;
    } catch (e) { return 0; }
});
// clang-format on

namespace eng {

std::optional<std::string> WebPrefsStorage::Read(std::string&) {
    char* v = sr_storage_get(key_.c_str());
    if (!v) return std::nullopt;
    std::string s(v);
    std::free(v);
    return s;
}

bool WebPrefsStorage::Write(const std::string& text, std::string& error) {
    if (sr_storage_set(key_.c_str(), text.c_str())) return true;
    error = "the browser refused to store " + std::to_string(text.size()) + " bytes";
    return false;
}

namespace {

// The first of KEY.corrupt, KEY.corrupt.1, ... that holds nothing, as the desktop numbers its files.
std::string FreeCorruptKey(const std::string& key) {
    for (int i = 0; i < 1000; ++i) {
        std::string aside = key + ".corrupt" + (i ? "." + std::to_string(i) : "");
        if (!sr_storage_has(aside.c_str())) return aside;
    }
    return "";
}

}  // namespace

std::string WebPrefsStorage::MoveAside() {
    const std::string aside = FreeCorruptKey(key_);
    return !aside.empty() && sr_storage_rename(key_.c_str(), aside.c_str())
               ? "local storage \"" + aside + "\""
               : "";
}

std::string WebPrefsStorage::KeepCopy(const std::string& text) {
    // A store that keeps its bad value is kept once, not again at every start.
    for (int i = 0; i < 1000; ++i) {
        const std::string aside = key_ + ".corrupt" + (i ? "." + std::to_string(i) : "");
        char* held = sr_storage_get(aside.c_str());
        if (!held)
            return sr_storage_set(aside.c_str(), text.c_str()) ? "local storage \"" + aside + "\"" : "";
        const bool same = text == held;
        std::free(held);
        if (same) return "local storage \"" + aside + "\"";
    }
    return "";
}

}  // namespace eng

#else

namespace eng {

// Desktop builds keep preferences in a file; these exist so the type links everywhere.
std::optional<std::string> WebPrefsStorage::Read(std::string& error) {
    error = "local storage exists only in the web build";
    return std::nullopt;
}
bool WebPrefsStorage::Write(const std::string&, std::string& error) {
    error = "local storage exists only in the web build";
    return false;
}
std::string WebPrefsStorage::MoveAside() {
    return "";
}
std::string WebPrefsStorage::KeepCopy(const std::string&) {
    return "";
}

}  // namespace eng

#endif
