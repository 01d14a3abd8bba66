#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

// ------------------------------------------------------------------------------------ file storage

std::optional<std::string> FilePrefsStorage::Read(std::string& error) {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return std::nullopt;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FilePrefsStorage::Write(const std::string& text, std::string& error) {
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        error = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot write " + tmp + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot sync " + tmp + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        error = "cannot replace " + path_ + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::string FilePrefsStorage::MoveAside() {
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        std::string target = path_ + ".corrupt" + (i ? "." + std::to_string(i) : "");
        if (fs::exists(target, ec)) continue;
        fs::rename(path_, target, ec);
        return ec ? "" : target;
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
};

PrefsState& P();

void Load(PrefsState& s) {
    s.loaded = true;
    s.values = nlohmann::json::object();
    s.dirty = false;
    if (!s.storage) return;
    std::string error;
    std::optional<std::string> text = s.storage->Read(error);
    if (!error.empty()) {
        Log::Warning("preferences unreadable (" + error + "); starting with defaults");
        return;
    }
    if (!text) return;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        // Keep only values of the three stored kinds; anything else is dropped on the next save.
        for (auto it = parsed.begin(); it != parsed.end(); ++it)
            if (it->is_number() || it->is_string()) s.values[it.key()] = *it;
        return;
    }
    std::string aside = s.storage->MoveAside();
    Log::Warning("preferences in " + s.storage->Describe() + " are corrupt; " +
                 (aside.empty() ? std::string("they could not be moved aside") : "kept as " + aside) +
                 "; starting with defaults");
}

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

const nlohmann::json* Find(const std::string& key) {
    const auto& v = P().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

void Set(const std::string& key, nlohmann::json value) {
    PrefsState& s = P();
    auto it = s.values.find(key);
    if (it != s.values.end() && *it == value && it->type() == value.type()) return;
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int def) {
    const nlohmann::json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : def;
}

float Prefs::GetFloat(const std::string& key, float def) {
    const nlohmann::json* v = Find(key);
    return v && v->is_number_float() ? v->get<float>() : def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    const nlohmann::json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, nlohmann::json(double(value)));
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
bool Prefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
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
    if (s.storage->Write(s.values.dump(2) + "\n", error)) {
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
    PrefsState& s = Raw();
    s.storage = std::move(storage);
    Load(s);
}

void Prefs::UseFile(const std::string& path) {
    UseStorage(std::make_unique<FilePrefsStorage>(path));
}

void Prefs::UseMemory() {
    PrefsState& s = Raw();
    s.loaded = true;
    s.storage.reset();
    s.values = nlohmann::json::object();
    s.dirty = false;
}

std::string Prefs::DataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/spotlight-run";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/spotlight-run";
    return ".spotlight-run";
}

std::string Prefs::DefaultPath() {
    if (const char* p = std::getenv("SPOTLIGHT_PREFS"); p && *p) return p;
    return DataDirectory() + "/prefs.json";
}

const nlohmann::json& Prefs::All() {
    return P().values;
}

}  // namespace eng
