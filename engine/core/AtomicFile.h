#pragma once
#include <string>
#include <string_view>

namespace eng {

/// A file replaced as one step: what is written goes to PATH.tmp, and Commit makes it PATH. Commit
/// syncs the new file to disk before the rename and the folder after it (where the platform can sync a
/// folder), so after a crash or power loss PATH holds either the old content or the whole new one.
/// Until Commit PATH is left as it was; a writer dropped without Commit removes PATH.tmp, while a
/// process that dies keeps in PATH.tmp what it had written. A PATH that is a symbolic link is written
/// through it: the link's final target is the file replaced (its .tmp beside the target), so a file kept
/// in a synced folder through a link goes on being updated there.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    /// Creates (or empties) PATH.tmp; false with `error` set when it cannot be created.
    bool Open();
    /// Writes all the bytes to PATH.tmp at once (no buffering: a process that dies keeps them). A
    /// failure is kept and fails Commit; false when this or an earlier write failed.
    bool Append(std::string_view bytes);
    /// Syncs and closes PATH.tmp, renames it over PATH and syncs the folder; false with `error` set
    /// when any step failed (PATH.tmp is then removed and PATH is as before, unless only the folder's
    /// sync failed after the rename).
    bool Commit();
    /// Why the last step failed ("" when none did).
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

    /// Replaces PATH with `text` in one call; false with `error` set when that failed.
    static bool Write(const std::string& path, std::string_view text, std::string& error);
    /// The file a chain of symbolic links at `path` ends at (`path` itself when it is no link); a link
    /// that leads nowhere gives where it points, a loop gives `path`.
    static std::string FinalTarget(const std::string& path);

private:
    bool Fail(const char* what, const std::string& file);
    void Discard();

    std::string path_, target_, tmp_, error_;
    int fd_ = -1;
    bool created_ = false;  // PATH.tmp is ours: removed unless committed
};

}  // namespace eng
