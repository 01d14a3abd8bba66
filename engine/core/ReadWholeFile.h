#pragma once
#include <optional>
#include <string>

namespace eng {

/// The whole content of the file at `path`, bytes as they are (no newline translation); nothing when
/// the file cannot be opened or a read fails part way (a folder, a file that vanished). An empty file
/// gives an empty text. Plain C reads: no stream or locale code reaches a build that links this.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace eng
