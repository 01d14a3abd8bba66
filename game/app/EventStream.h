#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/AtomicFile.h"

namespace app {

/// A run's event stream, written as the run goes: each line goes to FILE.tmp at once (so memory stays
/// flat however long the run), and Commit replaces FILE with it as one step (eng::AtomicFile: synced,
/// renamed, folder synced). A run that is refused or fails never touches FILE; one that dies leaves the
/// lines it got so far in FILE.tmp. Without a file only the lines are counted.
class EventStream {
public:
    EventStream() = default;
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;
    /// Removes FILE.tmp unless Commit succeeded.
    ~EventStream() = default;

    /// Starts the stream for FILE ("" keeps nothing); false when FILE.tmp cannot be created.
    bool Open(const std::string& path);
    /// Appends one line (without its newline); it reaches FILE.tmp before Add returns.
    void Add(const std::string& line);
    /// Lines added so far.
    size_t lines() const { return lines_; }
    /// Replaces FILE with everything streamed; false when a write or the replacement failed.
    bool Commit();

private:
    std::unique_ptr<eng::AtomicFile> file_;
    std::string line_;  // the line and its newline, written in one call
    size_t lines_ = 0;
};

}  // namespace app
