/*
 * Works on borrowed text views and returns newly built strings or plain answers, so no result
 * depends on the caller's buffer. The slicing functions check their bounds first and report
 * through one shared throwing helper, while the pattern functions hand their arguments straight to
 * Rgx. The prefix and suffix replacements compose into the two-ended one.
 */
#include "game/extensions/ExtensionString.h"

#include <cctype>
#include <stdexcept>

#include "game/extensions/Rgx.h"

namespace {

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
    return Rgx::Split(a, "\\W+");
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
