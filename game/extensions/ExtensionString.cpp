#include "game/extensions/ExtensionString.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "game/extensions/Rgx.h"

namespace {

// The UTF-8 character at a[i]: its code point and byte length. A byte that starts no well-formed
// character is a character of one byte (code point U+FFFD), so nothing of the text is lost.
std::pair<char32_t, size_t> CharAt(std::string_view a, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(a[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return {c, 1};
    const size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > a.size()) return {0xFFFD, 1};
    char32_t cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
    return {cp, len};
}

// A character of a word (the \w of .NET and of Unicode: letters, digits, marks, connectors), for
// every script. Beyond ASCII, white space and the punctuation and symbol blocks in use separate words;
// everything else (letters of every alphabet, CJK, digits) belongs to them.
bool IsWordChar(char32_t c) {
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == '_';
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kSeparators[] = {
        {0x80, 0xA9},     {0xAB, 0xB4},       {0xB6, 0xB9},     {0xBB, 0xBF},     {0xD7, 0xD7},
        {0xF7, 0xF7},     {0x1680, 0x1680},   {0x2000, 0x203E}, {0x2041, 0x2053}, {0x2055, 0x206F},
        {0x20A0, 0x20CF}, {0x2190, 0x23FF},   {0x2500, 0x27BF}, {0x2E00, 0x2E7F}, {0x3000, 0x3003},
        {0x3008, 0x3020}, {0x30FB, 0x30FB},   {0xFE10, 0xFE19}, {0xFE30, 0xFE32}, {0xFE35, 0xFE4C},
        {0xFE50, 0xFE6B}, {0xFF01, 0xFF0F},   {0xFF1A, 0xFF20}, {0xFF3B, 0xFF3E}, {0xFF40, 0xFF40},
        {0xFF5B, 0xFF65}, {0x1F000, 0x1FAFF},
    };
    for (const Range& r : kSeparators)
        if (c >= r.first && c <= r.last) return false;
    return true;
}

[[noreturn]] void OutOfRange(const char* what, std::string_view a) {
    throw std::out_of_range(std::string(what) + ": position or count outside \"" + std::string(a) + "\"");
}

}  // namespace

std::string SubStr(std::string_view a, int idx, int n) {
    // Negatives are refused before the casts, and two non-negative ints cannot wrap when added as
    // size_t. idx equal to the length with n 0 is accepted and gives an empty text.
    if (idx < 0 || n < 0 || size_t(idx) + size_t(n) > a.size()) OutOfRange("SubStr", a);
    return std::string(a.substr(size_t(idx), size_t(n)));
}

std::string SubStr(std::string_view a, int idx) {
    if (idx < 0 || size_t(idx) > a.size()) OutOfRange("SubStr", a);
    return std::string(a.substr(size_t(idx)));
}

std::string SubStrLast(std::string_view a, int idx, int lastIdx) {
    if (idx < 0 || lastIdx < 0 || size_t(idx) + size_t(lastIdx) > a.size()) OutOfRange("SubStrLast", a);
    // For "abcdef" with idx 1 and lastIdx 2 the length is 6 - 1 - 2 = 3, giving "bcd".
    return std::string(a.substr(size_t(idx), a.size() - size_t(idx) - size_t(lastIdx)));
}

bool Contains(std::string_view a, std::span<const std::string> arr) {
    for (const auto& s : arr)
        if (s == a) return true;
    return false;
}

std::string RmvWhiteSpace(std::string_view a) {
    std::string out;
    out.reserve(a.size());
    for (char c : a)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::vector<std::string> RgxSplit(std::string_view a, std::string_view pattern) {
    return Rgx::Split(a, pattern);
}

std::vector<std::string> RgxSplitWord(std::string_view a) {
    // Rgx::Split(a, "\\W+") by characters rather than bytes (std::regex reads a byte as a character).
    std::vector<std::string> pieces;
    size_t pieceStart = 0, i = 0;
    while (i < a.size()) {
        auto [cp, len] = CharAt(a, i);
        if (IsWordChar(cp)) {
            i += len;
            continue;
        }
        pieces.emplace_back(a.substr(pieceStart, i - pieceStart));
        while (i < a.size()) {  // the whole run of separators
            auto [next, nextLen] = CharAt(a, i);
            if (IsWordChar(next)) break;
            i += nextLen;
        }
        pieceStart = i;
    }
    pieces.emplace_back(a.substr(pieceStart));
    return pieces;
}

bool RgxIsMatch(std::string_view a, std::string_view pattern) {
    return Rgx::IsMatch(a, pattern);
}

std::string RgxReplace(std::string_view a, std::string_view pattern, std::string_view replacement) {
    return Rgx::Replace(a, pattern, replacement);
}

bool IsNullOrWhiteSpace(std::string_view a) {
    for (char c : a)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    if (!a.starts_with(oldStr)) return std::string(a);
    return std::string(newStr) + std::string(a.substr(oldStr.size()));
}

std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    if (!a.ends_with(oldStr)) return std::string(a);
    return std::string(a.substr(0, a.size() - oldStr.size())) + std::string(newStr);
}

std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
    // The ending is tested on the already replaced text: "x" with oldStr "x" and newStr "xx"
    // becomes "xx", then "xxx".
    return RplEndWth(RplStaWth(a, oldStr, newStr), oldStr, newStr);
}
