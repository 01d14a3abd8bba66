#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"

namespace eng {

namespace fs = std::filesystem;

// ------------------------------------------------------------------------------------ file storage

namespace {

// The first of PATH.corrupt, PATH.corrupt.1, ... that does not exist ("" when all of a thousand do).
std::string FreeCorruptName(const std::string& path) {
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        std::string name = path + ".corrupt" + (i ? "." + std::to_string(i) : "");
        if (!fs::exists(fs::symlink_status(name, ec))) return name;
    }
    return "";
}

}  // namespace

std::string FilePrefsStorage::Refusal() const {
    if (path_.empty())
        return "there is no folder for them (HOME and XDG_DATA_HOME are not set, and no file was named)";
    std::error_code ec;
    const fs::file_type type = fs::status(path_, ec).type();
    if (type == fs::file_type::directory) return path_ + " is a directory";
    if (type == fs::file_type::regular || type == fs::file_type::not_found || type == fs::file_type::none)
        return "";
    return path_ + " is not a regular file";
}

// An empty result has two meanings, told apart by error: left untouched, nothing is stored yet;
// filled in, the read failed. Load relies on this.
std::optional<std::string> FilePrefsStorage::Read(std::string& error) {
    // Opened without blocking and checked on the open file: a pipe put at the path between a check and
    // the open must not hang the game, and only a regular file is read.
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? path_ + " is a directory" : path_ + " is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read " + path_ + ": " + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, size_t(n));
    }
    ::close(fd);
    return text;
}

bool FilePrefsStorage::Write(const std::string& text, std::string& error) {
    if (std::string refusal = Refusal(); !refusal.empty()) {
        error = refusal;
        return false;
    }
    std::error_code ec;
    fs::path p(path_);
    // The first save may come before the data folder exists. A bare file name has no parent to
    // create.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    return AtomicFile::Write(path_, text, error);
}

std::string FilePrefsStorage::MoveAside() {
    if (!Refusal().empty()) return "";
    // Through a link the target is the store: it moves aside beside itself, the link stays.
    const std::string store = AtomicFile::FinalTarget(path_);
    const std::string aside = FreeCorruptName(store);
    if (aside.empty()) return "";
    std::error_code ec;
    fs::rename(store, aside, ec);
    return ec ? "" : aside;
}

std::string FilePrefsStorage::KeepCopy(const std::string& text) {
    if (!Refusal().empty()) return "";
    const std::string store = AtomicFile::FinalTarget(path_);
    // A store that keeps its bad value (nothing wrote over it) is kept once, not again at every start.
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        std::string name = store + ".corrupt" + (i ? "." + std::to_string(i) : "");
        if (!fs::exists(fs::symlink_status(name, ec))) {
            std::string error;
            return AtomicFile::Write(name, text, error) ? name : "";
        }
        if (ReadWholeFile(name, text.size()) == text) return name;
    }
    return "";
}

// ------------------------------------------------------------------------------------------- store

namespace {

struct PrefsState {
    nlohmann::json values = nlohmann::json::object();
    std::unique_ptr<PrefsStorage> storage;
    bool dirty = false;
    bool loaded = false;
    bool writeFailedReported = false;
    std::string loadError;
    std::string loadedText;  // the store as read, for the copy kept before a bad value is lost
    std::string copyKept;    // where that copy went ("" until one is made)
    bool copyTried = false;
    std::set<std::string> outOfRangeReported;  // keys whose value was reported since the load
};

PrefsState& P();

// The store as it was loaded, copied aside once a load: the value reported is lost at the next save.
const std::string& KeptCopy(PrefsState& s) {
    if (!s.copyTried && s.storage && !s.loadedText.empty()) s.copyKept = s.storage->KeepCopy(s.loadedText);
    s.copyTried = true;
    return s.copyKept;
}

// One warning for a key until the next load: values are read afresh on every use.
void ReportBadValue(PrefsState& s, const std::string& key, const nlohmann::json* value,
                    const std::string& why) {
    if (!s.outOfRangeReported.insert(key).second) return;
    const std::string& copy = KeptCopy(s);
    std::string holds =
        value ? " holds " + value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "";
    Log::Warning("preferences: \"" + key + "\"" + holds + ", " + why +
                 (copy.empty() ? "" : " (the store as it was is kept as " + copy + ")"));
}

void ReportBadValue(PrefsState& s, const std::string& key, const nlohmann::json& value,
                    const std::string& why) {
    ReportBadValue(s, key, &value, why);
}

void Load(PrefsState& s) {
    s.loaded = true;
    s.values = nlohmann::json::object();
    s.dirty = false;
    s.writeFailedReported = false;
    s.loadError.clear();
    s.loadedText.clear();
    s.copyKept.clear();
    s.copyTried = false;
    s.outOfRangeReported.clear();
    if (!s.storage) return;
    if (std::string refusal = s.storage->Refusal(); !refusal.empty()) {
        // Not ours to read, move or replace; the saves that fail on it stay quiet after this line.
        s.loadError = refusal;
        s.writeFailedReported = true;
        Log::Error("preferences cannot be kept where asked: " + refusal + "; nothing will be saved");
        return;
    }
    std::string error;
    std::optional<std::string> text = s.storage->Read(error);
    if (!error.empty()) {
        s.loadError = error;
        Log::Warning("preferences unreadable (" + error + "); starting with defaults");
        return;
    }
    if (!text) return;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        s.loadedText = std::move(*text);
        // Keep only values of the three stored kinds; anything else is reported and dropped.
        for (auto it = parsed.begin(); it != parsed.end(); ++it)
            if (it->is_number() || it->is_string())
                s.values[it.key()] = *it;
            else
                ReportBadValue(s, it.key(), *it, "not a number or a text; it is dropped");
        return;
    }
    std::string aside = s.storage->MoveAside();
    Log::Warning("preferences in " + s.storage->Describe() + " are corrupt; " +
                 (aside.empty() ? std::string("they could not be moved aside") : "kept as " + aside) +
                 "; starting with defaults");
}

// The state without the first-use load, for callers that are about to choose the storage.
PrefsState& Raw() {
    static PrefsState s;
    return s;
}

PrefsState& P() {
    PrefsState& s = Raw();
    if (!s.loaded) {
        s.storage = std::make_unique<FilePrefsStorage>(Prefs::DefaultPath());
        Load(s);
    }
    return s;
}

// The pointer leads into the live values, so use it before anything changes them.
const nlohmann::json* Find(const std::string& key) {
    const auto& v = P().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

// A stored number the asked type cannot hold: the caller gets its default.
void ReportOutOfRange(const std::string& key, const nlohmann::json& value, const char* type) {
    ReportBadValue(P(), key, value, std::string("outside the range of ") + type + "; its default is used");
}

// A stored value of another kind than the one asked: the caller gets its default.
void ReportWrongKind(const std::string& key, const nlohmann::json& value, const char* kind) {
    ReportBadValue(P(), key, value, std::string("not ") + kind + "; its default is used");
}

bool FitsInt(const nlohmann::json& v) {
    // Unsigned values are compared unsigned: 18446744073709551615 read as int64_t would turn into
    // -1 and seem to fit.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    const int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

// JSON numbers are held as doubles, so 1e39 is finite here yet too large for a float.
bool FitsFloat(double d) {
    return std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max());
}

void Set(const std::string& key, nlohmann::json value) {
    PrefsState& s = P();
    auto it = s.values.find(key);
    // The library compares numbers across types, so 1 equals 1.0. Without the type check, SetFloat
    // of 1 over a stored integer 1 would be skipped, and GetFloat would go on returning its
    // default.
    if (it != s.values.end() && *it == value && it->type() == value.type()) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int def) {
    const nlohmann::json* v = Find(key);
    if (!v) return def;
    if (!v->is_number_integer()) {
        ReportWrongKind(key, *v, "a whole number");
        return def;
    }
    if (FitsInt(*v)) return int(v->get<int64_t>());
    ReportOutOfRange(key, *v, "a 32-bit integer");
    return def;
}

float Prefs::GetFloat(const std::string& key, float def) {
    const nlohmann::json* v = Find(key);
    if (!v) return def;
    if (!v->is_number()) {
        ReportWrongKind(key, *v, "a number");
        return def;
    }
    const double d = v->get<double>();
    if (FitsFloat(d)) return float(d);
    ReportOutOfRange(key, *v, "a float");
    return def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    const nlohmann::json* v = Find(key);
    if (!v) return def;
    if (!v->is_string()) {
        ReportWrongKind(key, *v, "a text");
        return def;
    }
    return v->get<std::string>();
}

void Prefs::ReportUnusable(const std::string& key, const std::string& why) {
    ReportBadValue(P(), key, Find(key), why + "; its default is used");
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    // Widening to double is exact, and the library writes 2.0 with its decimal point, so it loads
    // as a float again.
    Set(key, nlohmann::json(double(value)));
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
bool Prefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
    // Deleting a missing key erases nothing and causes no write.
    if (P().values.erase(key)) P().dirty = true;
}

void Prefs::DeleteAll() {
    P().values = nlohmann::json::object();
    P().dirty = true;
}

void Prefs::Save() {
    PrefsState& s = P();
    if (!s.dirty || !s.storage) return;
    std::string error;
    // Text that is not UTF-8 (set by a caller from outside input) is saved with U+FFFD in its place:
    // a save that threw on it would never save again.
    const std::string text = s.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (s.storage->Write(text, error)) {
        s.dirty = false;
        s.writeFailedReported = false;
    } else if (!s.writeFailedReported) {
        // Keep the values dirty: the next frame tries again, and the message comes once.
        s.writeFailedReported = true;
        Log::Error("preferences not saved: " + error);
    }
}

void Prefs::Flush() {
    if (P().dirty) Save();
}

void Prefs::UseStorage(std::unique_ptr<PrefsStorage> storage) {
    // Going through P here would first load the default file. Unsaved changes held for the
    // previous storage are dropped by Load.
    PrefsState& s = Raw();
    s.storage = std::move(storage);
    Load(s);
}

void Prefs::UseFile(const std::string& path) {
    UseStorage(std::make_unique<FilePrefsStorage>(path));
}

void Prefs::UseMemory() {
    PrefsState& s = Raw();
    s.storage.reset();
    // With no storage, Load stops after resetting, leaving an empty store.
    Load(s);
}

const std::string& Prefs::LoadError() {
    return P().loadError;
}

namespace {

// Who the store belongs to (Prefs::SetApplication): the engine names no game.
struct Application {
    std::string folder = "eng-app";
    std::string pathVariable;
};

Application& App() {
    static Application app;
    return app;
}

}  // namespace

void Prefs::SetApplication(const std::string& folder, const std::string& pathVariable) {
    App() = {folder, pathVariable};
}

std::string Prefs::DataDirectory() {
    const std::string& folder = App().folder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + folder;
    return "";
}

std::string Prefs::DefaultPath() {
    const std::string& variable = App().pathVariable;
    if (!variable.empty())
        if (const char* p = std::getenv(variable.c_str()); p && *p) return p;
    const std::string folder = DataDirectory();
    return folder.empty() ? "" : folder + "/prefs.json";
}

const nlohmann::json& Prefs::All() {
    return P().values;
}

}  // namespace eng
