#pragma once
// ExtensionString — short text operations as free functions taking the text first.
// Positions and counts are in bytes (characters of ASCII texts). Out-of-range positions or counts throw
// std::out_of_range.
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The n characters of a from position idx.
std::string SubStr(std::string_view a, int idx, int n);
/// Everything of a from position idx.
std::string SubStr(std::string_view a, int idx);
/// a without its first idx and its last lastIdx characters.
std::string SubStrLast(std::string_view a, int idx, int lastIdx);
/// Whether arr holds a text equal to a (a is searched for in arr).
bool Contains(std::string_view a, std::span<const std::string> arr);
/// a with every run of white space removed.
std::string RmvWhiteSpace(std::string_view a);
/// The pieces of a between matches of pattern (Rgx::Split).
std::vector<std::string> RgxSplit(std::string_view a, std::string_view pattern);
/// The words of a: the pieces between runs of non-word characters (Rgx::Split with "\W+", read by
/// UTF-8 character: letters of every script are word characters), empty end pieces included.
std::vector<std::string> RgxSplitWord(std::string_view a);
/// Whether pattern matches anywhere in a.
bool RgxIsMatch(std::string_view a, std::string_view pattern);
/// a with every match of pattern replaced by replacement.
std::string RgxReplace(std::string_view a, std::string_view pattern, std::string_view replacement);
/// True for a null or empty text.
inline bool IsNullOrEmpty(const char* a) {
    return a == nullptr || *a == '\0';
}
/// True for an empty text.
inline bool IsNullOrEmpty(std::string_view a) {
    return a.empty();
}
/// True for an empty text or one of only white space.
bool IsNullOrWhiteSpace(std::string_view a);
/// True for a null text, an empty one or one of only white space.
inline bool IsNullOrWhiteSpace(const char* a) {
    return a == nullptr || IsNullOrWhiteSpace(std::string_view(a));
}
/// newStr followed by the rest of a when a starts with oldStr; else a unchanged.
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
/// a without its ending oldStr, followed by newStr, when a ends with oldStr; else a unchanged.
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
/// RplStaWth, then RplEndWth with the same arguments.
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
