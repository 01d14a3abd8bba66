/*
 * Runs searches, replacements and splits through std::regex, compiling the pattern anew on each
 * call.
 */
#include "game/extensions/Rgx.h"

#include <regex>

namespace {

std::regex Compile(std::string_view pattern) {
    return std::regex(pattern.begin(), pattern.end());
}

}  // namespace

bool Rgx::IsMatch(std::string_view input, std::string_view pattern) {
    return std::regex_search(input.begin(), input.end(), Compile(pattern));
}

std::string Rgx::Replace(std::string_view input, std::string_view pattern, std::string_view replacement) {
    return std::regex_replace(std::string(input), Compile(pattern), std::string(replacement));
}

std::vector<std::string> Rgx::Split(std::string_view input, std::string_view pattern) {
    // Needs a named object that outlives the loop, because the iterator keeps a pointer to the
    // expression.
    std::regex re = Compile(pattern);
    std::vector<std::string> pieces;
    auto pieceStart = input.begin();
    for (std::cregex_iterator it(input.data(), input.data() + input.size(), re), end; it != end; ++it) {
        // position(0) counts from the start of input, not from the previous match.
        auto matchBegin = input.begin() + it->position(0);
        pieces.emplace_back(pieceStart, matchBegin);
        pieceStart = matchBegin + it->length(0);
    }
    // The rest after the last match: "a,b," split at "," gives "a", "b" and "".
    pieces.emplace_back(pieceStart, input.end());
    return pieces;
}
