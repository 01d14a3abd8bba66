#pragma once
// Rgx — stored regular expressions and three operations over ECMAScript-syntax patterns (\s white space,
// \W non-word character, \D non-digit). A malformed pattern throws std::regex_error.
#include <string>
#include <string_view>
#include <vector>

/// Regular-expression helpers (a static class). These allocate; keep them out of per-frame code.
struct Rgx {
    static constexpr std::string_view Int = "[-+]?[0-9]+";              ///< an integer
    static constexpr std::string_view Float = "[-+]?[0-9]*\\.?[0-9]+";  ///< a decimal
    static constexpr std::string_view EInFloat =
        "[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";                                         ///< with exponent
    static constexpr std::string_view HexColor = "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";  ///< RRGGBB[AA]

    /// Whether pattern matches anywhere in input.
    static bool IsMatch(std::string_view input, std::string_view pattern);
    /// input with every match of pattern replaced ($1, $& … refer to groups, ECMAScript style).
    static std::string Replace(std::string_view input, std::string_view pattern,
                               std::string_view replacement);
    /// The pieces between matches, empty pieces at the ends included; no match gives the input itself.
    static std::vector<std::string> Split(std::string_view input, std::string_view pattern);
};
