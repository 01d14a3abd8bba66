#include "game/extensions/IO.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/ReadWholeFile.h"

namespace fs = std::filesystem;

namespace {

std::runtime_error Failure(const std::string& what, const std::string& path, const std::string& why = "") {
    return std::runtime_error(what + " " + path + (why.empty() ? "" : ": " + why));
}

// Each character that means something in an ECMAScript expression, escaped.
std::string EscapeRegex(const std::string& text) {
    static const std::string special = R"(\^$.|?*+()[]{}/-)";
    std::string out;
    for (char c : text) {
        // The backslash goes in front of the character, so "a.b" becomes "a\.b" and the dot
        // matches only a dot.
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// A replacement that regex_replace takes literally ("$" would start a reference to the match).
std::string LiteralReplacement(const std::string& text) {
    std::string out;
    // "$5" becomes "$$5", which regex_replace writes out as "$5".
    for (char c : text) out += c == '$' ? std::string("$$") : std::string(1, c);
    return out;
}

// Iterator sets the depth: directory_iterator stays in the folder itself,
// recursive_directory_iterator also goes through the folders below. keep picks the entries.
template <class Iterator, class Keep>
std::vector<std::string> List(const std::string& path, Keep keep) {
    std::vector<std::string> out;
    std::error_code ec;
    // ec covers only opening the folder; an error while stepping through it throws
    // std::filesystem::filesystem_error, which is also a std::runtime_error.
    Iterator it(path, ec);
    if (ec) throw Failure("cannot list", path, ec.message());
    for (const auto& entry : it)
        if (keep(entry)) out.push_back(entry.path().generic_string());
    // Directory iteration has no specified order; sorting makes the result repeatable. The
    // comparison is by character code, so "B" comes before "a".
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::string IO::GetCurPath() {
    return fs::current_path().generic_string() + "/";
}
std::string IO::GetAssPath() {
    return GetCurPath() + "assets/";
}
std::string IO::GetMainPath() {
    return GetCurPath();
}
std::string IO::GetPsPath() {
    return GetCurPath();
}
std::string IO::GetExtPath() {
    return GetMainPath() + "game/extensions/";
}
std::string IO::GetDataPath() {
    return GetMainPath() + "tools/codegen/data/";
}

bool IO::IsDirExists(const std::string& path) {
    // With an error_code the test answers false for a path it cannot examine instead of throwing.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IO::IsFileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::vector<std::string> IO::GetDirs(const std::string& path) {
    return List<fs::directory_iterator>(path, [](const fs::directory_entry& e) { return e.is_directory(); });
}

void IO::CrtDir(const std::string& path) {
    std::error_code ec;
    // The returned bool is no use as a test, since it is false for a folder that already exists;
    // only ec tells a failure.
    fs::create_directories(path, ec);
    if (ec) throw Failure("cannot create the folder", path, ec.message());
}

void IO::CheckCrtDir(const std::string& path) {
    if (!IsDirExists(path)) CrtDir(path);
}

std::vector<std::string> IO::GetFiles(const std::string& path) {
    return List<fs::directory_iterator>(path,
                                        [](const fs::directory_entry& e) { return e.is_regular_file(); });
}

std::vector<std::string> IO::GetFiles(const std::string& path, const std::vector<std::string>& exts) {
    return List<fs::recursive_directory_iterator>(path, [&](const fs::directory_entry& e) {
        if (!e.is_regular_file()) return false;
        // Only the part from the last dot counts: "a.tar.gz" gives ".gz".
        const std::string ext = e.path().extension().string();
        return std::find(exts.begin(), exts.end(), ext) != exts.end();
    });
}

void IO::CrtFile(const std::string& path, const std::string& data) {
    std::string error;
    if (!eng::AtomicFile::Write(path, data, error)) throw Failure("cannot write", path, error);
}

std::string IO::ReadFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return "";
    if (ec) throw Failure("cannot read", path, ec.message());
    if (status.type() != fs::file_type::regular) throw Failure("cannot read", path, "not a file");
    std::string error;
    std::optional<std::string> text = eng::ReadWholeFile(path, eng::FileLimit::kText, &error);
    if (!text) throw Failure("cannot read", path, error);
    return std::move(*text);
}

void IO::FileReplaceStrings(const std::string& path, const std::string& regex, const std::string& replace) {
    // A missing file would read as empty and be written back as a new empty file: refuse instead, so a
    // mistyped path is reported rather than leaving a stray file and a silent no-op.
    if (!IsFileExists(path)) throw Failure("cannot edit", path, "no such file");
    const std::string text = ReadFile(path);
    // The replaced text is complete before CrtFile starts, so a malformed expression throws
    // std::regex_error with the file untouched. A text without matches is still written back.
    CrtFile(path, std::regex_replace(text, std::regex(regex, std::regex::ECMAScript), replace));
}

void IO::SetMetaLine(const std::string& path, const std::string& name, const std::string& line) {
    // The match includes the name, so line has to repeat it: name "mode" with line "mode: 2" turns
    // "mode: 1" into "mode: 2". The dot stops at a line break, which keeps the following lines.
    FileReplaceStrings((fs::current_path() / path).generic_string(), EscapeRegex(name) + ":.+",
                       LiteralReplacement(line));
}
