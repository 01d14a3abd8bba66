#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/extensions/ExtensionString.h"
#include "game/extensions/Rgx.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(ExtensionString, Substrings) {
    EXPECT_EQ(SubStr("abcdef", 2, 3), "cde");
    EXPECT_EQ(SubStr("abcdef", 4), "ef");
    EXPECT_EQ(SubStr("abcdef", 6), "");
    // The last argument counts characters dropped from the end, not a length: from index 1 with 2
    // dropped, indexes 1 to 3 remain.
    EXPECT_EQ(SubStrLast("abcdef", 1, 2), "bcd");
    EXPECT_EQ(SubStrLast("abcdef", 3, 3), "");
    // A range past the end throws instead of being shortened: start 2 plus length 2 needs 4
    // characters, but the text has 3.
    EXPECT_THROW(SubStr("abc", 2, 2), std::out_of_range);
    EXPECT_THROW(SubStr("abc", -1), std::out_of_range);
    EXPECT_THROW(SubStrLast("abc", 2, 2), std::out_of_range);
}

TEST(ExtensionString, PrefixAndSuffixReplacement) {
    EXPECT_EQ(RplStaEndWth("xabx", "x", "y"), "yaby");
    EXPECT_EQ(RplStaWth("abc", "x", "y"), "abc");
    EXPECT_EQ(RplStaWth("abc", "ab", ""), "c");
    EXPECT_EQ(RplEndWth("file.txt", ".txt", ".json"), "file.json");
    EXPECT_EQ(RplEndWth("abc", "x", "y"), "abc");
}

TEST(ExtensionString, TestsAndWhiteSpace) {
    std::vector<std::string> arr{"red", "green"};
    EXPECT_TRUE(Contains("green", arr));
    EXPECT_FALSE(Contains("gree", arr));
    EXPECT_EQ(RmvWhiteSpace("a b\tc \n"), "abc");
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(" "));
    EXPECT_TRUE(IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsNullOrWhiteSpace(std::string(" \t")));
    EXPECT_FALSE(IsNullOrWhiteSpace(" x "));
}

TEST(Rgx, SplitKeepsEmptyEndPieces) {
    EXPECT_EQ(Rgx::Split("", "\\D+"), (Pieces{""}));
    EXPECT_EQ(Rgx::Split("abc", ","), (Pieces{"abc"}));
    // Four commas make five pieces, with empty ones at both ends and between the neighbouring
    // commas.
    EXPECT_EQ(Rgx::Split(",a,,b,", ","), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(Rgx::Split("a1b22c", "\\d+"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(RgxSplitWord("one, two"), (Pieces{"one", "two"}));
    EXPECT_EQ(RgxSplit("k=v;x=y", "[=;]"), (Pieces{"k", "v", "x", "y"}));
}

// Words are split by characters, not bytes: letters of every script stay whole, and the separators
// include the punctuation and spaces beyond ASCII.
TEST(ExtensionString, SplitWordKeepsLettersOfEveryScriptWhole) {
    struct Case {
        const char* text;
        Pieces words;
    } cases[] = {
        {"Сайн байна", {"Сайн", "байна"}},
        {"Өглөө, үдэш!", {"Өглөө", "үдэш", ""}},
        {"Café naïve_1", {"Café", "naïve_1"}},
        {"日本語 テキスト", {"日本語", "テキスト"}},
        {"«Привет»", {"", "Привет", ""}},
        {"a\u2014b\u00a0c\u3000d", {"a", "b", "c", "d"}},
        {"x\xffy z", {"x\xffy", "z"}},  // a byte that is no character is kept, not a separator
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(RgxSplitWord(c.text), c.words) << c.text;
}

TEST(Rgx, StoredPatternsMatchWhatTheyName) {
    struct Case {
        std::string_view pattern;
        const char* text;
        bool whole;
    } cases[] = {
        {Rgx::Int, "-42", true},          {Rgx::Int, "4.2", false},          {Rgx::Float, "-.5", true},
        {Rgx::Float, "3.", false},        {Rgx::EInFloat, "1.5e-3", true},   {Rgx::EInFloat, "e3", false},
        {Rgx::HexColor, "#A0b1C2", true}, {Rgx::HexColor, "a0b1c2d3", true}, {Rgx::HexColor, "#a0b1c", false},
    };
    for (const auto& c : cases) {
        // std::regex cannot be built from a string_view, hence the copy. regex_match must consume
        // the whole text, unlike the search in the next test, which finds a number after "level ".
        std::regex whole(std::string(c.pattern));
        EXPECT_EQ(std::regex_match(c.text, whole), c.whole) << c.pattern << " on " << c.text;
    }
}

TEST(Rgx, MatchAndReplace) {
    EXPECT_TRUE(RgxIsMatch("level 12", Rgx::Int));
    EXPECT_FALSE(Rgx::IsMatch("no digits", "\\d"));
    EXPECT_EQ(RgxReplace("a1b22c", "\\d+", "#"), "a#b#c");
    EXPECT_EQ(Rgx::Replace("John Smith", "(\\w+) (\\w+)", "$2 $1"), "Smith John");
    EXPECT_THROW(Rgx::IsMatch("x", "("), std::regex_error);
}

}  // namespace
