#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

/// Where the preference store keeps its text (a file on the desktop, local storage in a browser).
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    /// The stored text, nullopt when nothing is stored yet. Sets error when the store cannot be read.
    virtual std::optional<std::string> Read(std::string& error) = 0;
    /// Replaces the stored text as one step; false (with error) when that failed.
    virtual bool Write(const std::string& text, std::string& error) = 0;
    /// Keeps an unreadable store aside so nothing is lost; returns where it went ("" if nowhere). Each
    /// store kept so gets a name of its own (NAME.corrupt, then NAME.corrupt.1, ...): none is replaced.
    virtual std::string MoveAside() = 0;
    /// Keeps a copy of `text` (the store as it was loaded) under the next free name of MoveAside's,
    /// before a save replaces a value that could not be used; returns where it went ("" if nowhere).
    virtual std::string KeepCopy(const std::string& text) = 0;
    /// Where the store lives, for messages.
    virtual std::string Describe() const = 0;
    /// Why this storage can never hold the store ("" when it can). A store refused so is neither read,
    /// moved aside nor written.
    virtual std::string Refusal() const { return ""; }
};

/// A JSON file written atomically (AtomicFile: temp file, fsync, rename, fsync of the folder). Only a regular
/// file (or a link to one) is the store's: a directory, pipe or device at the path is refused, never opened
/// for reading, renamed or replaced. A link is followed: the saves replace its target, and a corrupt
/// target is what is moved aside (beside the target). An empty path (no folder to keep the store in)
/// is refused.
class FilePrefsStorage final : public PrefsStorage {
public:
    explicit FilePrefsStorage(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> Read(std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    std::string MoveAside() override;
    std::string KeepCopy(const std::string& text) override;
    std::string Describe() const override { return path_; }
    /// "PATH is a directory" (or "is not a regular file") when something else sits at the path.
    std::string Refusal() const override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Another storage read as it is and never written: a run that must leave the stored values alone
/// (a designer's `--level N`) keeps its changes in memory.
class ReadOnlyPrefsStorage final : public PrefsStorage {
public:
    explicit ReadOnlyPrefsStorage(std::unique_ptr<PrefsStorage> inner) : inner_(std::move(inner)) {}
    std::optional<std::string> Read(std::string& error) override { return inner_->Read(error); }
    bool Write(const std::string&, std::string&) override { return true; }
    std::string MoveAside() override { return ""; }
    std::string KeepCopy(const std::string&) override { return ""; }
    std::string Describe() const override { return inner_->Describe() + " (read only)"; }
    std::string Refusal() const override { return inner_->Refusal(); }

private:
    std::unique_ptr<PrefsStorage> inner_;
};

/// The preference store: integer, float and text values under string keys. A value of another kind
/// under the same key (a text or a fraction where a whole number is asked, a number where a text is)
/// reads as the default, and so does a stored number that the asked type cannot hold (an integer outside
/// 32 bits, a float beyond the float range), with one warning for the key until the next load; a value
/// of no stored kind (true, null, an array or object) is dropped at the load with one warning. Before the
/// first such warning of a load the store as it was is copied aside (PrefsStorage::KeepCopy), so the next
/// save loses nothing. A whole number reads as a float. Changes are saved at the end of the frame they happen
/// in (and on Save); a corrupt store is moved aside, reported once, and the store starts empty. A storage
/// that refuses to be the store (a directory named as the file) is reported once as an error; values then
/// live in memory only.
struct Prefs {
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    /// For readers that parse a stored text further (a colour, a vector): the value under `key` cannot
    /// be used because `why`; warns once for the key until the next load (keeping the store's copy, as
    /// for a value of the wrong kind). The caller uses its default.
    static void ReportUnusable(const std::string& key, const std::string& why);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes now (when anything changed since the last write).
    static void Save();
    /// Saves pending changes; the World calls it at the end of every frame.
    static void Flush();

    /// Switches to a storage and loads it (replacing values held in memory).
    static void UseStorage(std::unique_ptr<PrefsStorage> storage);
    /// Why the last load could not read its storage: refused (see PrefsStorage::Refusal) or unreadable.
    /// "" when it was read, when nothing was stored yet, and when a corrupt store was moved aside.
    static const std::string& LoadError();
    /// Switches to a file and loads it.
    static void UseFile(const std::string& path);
    /// Keeps values in memory only (tests).
    static void UseMemory();
    /// Names the application whose store this is (the executable calls it first thing): `folder` is
    /// its data folder's name, `pathVariable` the environment variable that may name the store's file
    /// instead ("" for none). Until it is called the folder is "eng-app" and no variable is read.
    static void SetApplication(const std::string& folder, const std::string& pathVariable);
    /// $<pathVariable> when set and not empty, else prefs.json in the data directory ("" when there is
    /// no data directory).
    static std::string DefaultPath();
    /// $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>; "" when neither variable is set (then
    /// DefaultPath is "" too and the store is refused: nothing is saved to an unexpected folder).
    static std::string DataDirectory();
    /// Every stored value (summaries, developer tools).
    static const nlohmann::json& All();
};

}  // namespace eng
