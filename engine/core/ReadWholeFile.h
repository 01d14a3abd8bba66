#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

/// The largest file each kind of input may be (bytes). A file above its kind's limit is refused
/// before it is read, so a huge or endless file costs nothing; docs/reliability.md lists them.
namespace FileLimit {
inline constexpr size_t kScene = 16u << 20;        ///< scenes, templates, animations, controllers
inline constexpr size_t kInputScript = 16u << 20;  ///< a pointer-input script (--input)
inline constexpr size_t kConfig = 1u << 20;        ///< the remote configuration (--remote-config)
inline constexpr size_t kPicture = 32u << 20;      ///< a PNG texture or texture level
inline constexpr size_t kFont = 32u << 20;         ///< a font or its glyph atlas
inline constexpr size_t kText = 16u << 20;         ///< any other text file (resources, tool files)
}  // namespace FileLimit

/// The whole content of the regular file at `path` (or of the file a link leads to), bytes as they are
/// (no newline translation), when it holds at most `maxBytes`. Nothing, with `error` set to one line
/// naming the path, when it cannot be opened, is not a regular file (a folder, a pipe, a device: never
/// waited on), is larger than `maxBytes`, or a read fails part way. An empty file gives an empty text.
/// Plain POSIX reads: no stream or locale code reaches a build that links this.
std::optional<std::string> ReadWholeFile(const std::string& path, size_t maxBytes,
                                         std::string* error = nullptr);

}  // namespace eng
