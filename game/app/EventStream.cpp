/*
 * Forwards lines to an eng::AtomicFile; with an empty path there is none, and Add only counts.
 */
#include "game/app/EventStream.h"

namespace app {

bool EventStream::Open(const std::string& path) {
    if (path.empty()) return true;
    file_ = std::make_unique<eng::AtomicFile>(path);
    return file_->Open();
}

void EventStream::Add(const std::string& line) {
    ++lines_;
    if (!file_) return;
    // A member buffer keeps its capacity from one line to the next.
    line_.assign(line);
    line_.push_back('\n');
    file_->Append(line_);
}

bool EventStream::Commit() {
    return !file_ || file_->Commit();
}

}  // namespace app
