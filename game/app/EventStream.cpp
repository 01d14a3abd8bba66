#include "game/app/EventStream.h"

#include <cstdio>

namespace app {

EventStream::~EventStream() {
    if (tmp_.empty() || committed_) return;
    out_.close();
    std::remove(tmp_.c_str());
}

bool EventStream::Open(const std::string& path) {
    if (path.empty()) return true;
    path_ = path;
    tmp_ = path + ".tmp";
    out_.open(tmp_, std::ios::binary | std::ios::trunc);
    return bool(out_);
}

void EventStream::Add(const std::string& line) {
    ++lines_;
    if (tmp_.empty()) return;
    out_ << line << '\n';
    out_.flush();
}

bool EventStream::Commit() {
    if (tmp_.empty()) return true;
    out_.close();
    committed_ = !out_.fail() && std::rename(tmp_.c_str(), path_.c_str()) == 0;
    return committed_;
}

}  // namespace app
