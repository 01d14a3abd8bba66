#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RichText.h"

namespace eng::test {

namespace {

constexpr uint32_t kBad = 0xFFFD;

std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < s.size();) cps.push_back(DecodeUtf8(s, i));
    return cps;
}

std::string Encode(uint32_t cp) {
    std::string s;
    AppendUtf8(s, cp);
    return s;
}

}  // namespace

// Well-formed sequences give their code point; every maximal ill-formed subsequence gives one U+FFFD.
TEST(Utf8, DecodesWellFormedAndReplacesEachMaximalIllFormedSubsequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<uint32_t> cps;
    } cases[] = {
        {"ascii", "A~", {0x41, 0x7E}},
        {"nul", std::string(1, '\0'), {0}},
        {"two bytes, lowest", "\xC2\x80", {0x80}},
        {"two bytes, highest", "\xDF\xBF", {0x7FF}},
        {"three bytes, lowest", "\xE0\xA0\x80", {0x800}},
        {"before the surrogates", "\xED\x9F\xBF", {0xD7FF}},
        {"after the surrogates", "\xEE\x80\x80", {0xE000}},
        {"three bytes, highest", "\xEF\xBF\xBF", {0xFFFF}},
        {"four bytes, lowest", "\xF0\x90\x80\x80", {0x10000}},
        {"four bytes, highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"overlong NUL", "\xC0\x80", {kBad, kBad}},
        {"overlong two bytes", "\xC1\xBF", {kBad, kBad}},
        {"overlong three bytes", "\xE0\x80\x80", {kBad, kBad, kBad}},
        {"overlong three bytes, highest", "\xE0\x9F\xBF", {kBad, kBad, kBad}},
        {"overlong four bytes", "\xF0\x80\x80\x80", {kBad, kBad, kBad, kBad}},
        {"overlong four bytes, highest", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        {"high surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"low surrogate", "\xED\xBF\xBF", {kBad, kBad, kBad}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"lead F5", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", {kBad, kBad, kBad, kBad, kBad}},
        {"FE and FF", "\xFE\xFF", {kBad, kBad}},
        {"lone continuations", "\x80\xBF", {kBad, kBad}},
        {"truncated two bytes at the end", "a\xC2", {0x61, kBad}},
        {"truncated three bytes", "\xE2\x82", {kBad}},
        {"truncated four bytes", "\xF0\x9F\x98", {kBad}},
        {"truncated, then ascii", "\xE2\x82(", {kBad, 0x28}},
        {"truncated, then a new lead", "\xF0\x9F\xF0\x9F\x98\x80", {kBad, 0x1F600}},
        {"Unicode's example",
         "a\xF1\x80\x80\xE1\x80\xC2"
         "b\x80"
         "c\x80\xBF"
         "d",
         {0x61, kBad, kBad, kBad, 0x62, kBad, 0x63, kBad, kBad, 0x64}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.cps) << c.name;
}

TEST(Utf8, EncodesEveryScalarValueSoThatItDecodesBack) {
    for (uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string s = Encode(cp);
        size_t i = 0;
        ASSERT_EQ(DecodeUtf8(s, i), cp);
        ASSERT_EQ(i, s.size()) << cp;
    }
    // Values that have no UTF-8 form are written as U+FFFD.
    for (uint32_t cp : {0xD800u, 0xDFFFu, 0x110000u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        EXPECT_EQ(Encode(cp), "\xEF\xBF\xBD") << cp;
}

TEST(RichText, StripReturnsValidUtf8WithReplacementsForMalformedBytes) {
    struct Case {
        std::string input;
        std::string stripped;
    } cases[] = {
        {"a\xC0\x80<b>b</b>",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b"},
        {"<color=red>\xED\xA0\x80</color>", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80!", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!"},
        {"<i>\xE2\x82</i>\xE2\x82\xAC", "\xEF\xBF\xBD\xE2\x82\xAC"},
        {"caf\xC3\xA9 <size=20>\xF0\x9F\x98\x80</size>", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.input), c.stripped) << c.input;
}

// Every '<' without a '>' after it is plain text, however many there are.
TEST(RichText, LongRunsOfUnclosedTagsStayPlainText) {
    std::string input;
    for (int k = 0; k < 20000; ++k) input += k % 2 ? "<size=1" : "<color=red";
    EXPECT_EQ(RichText::Strip(input), input);
    std::string lts(50000, '<');
    EXPECT_EQ(RichText::Strip(lts), lts);
    // A '>' at the very end closes only the last '<'; a long tag body is not a tag.
    EXPECT_EQ(RichText::Strip(lts + "b>x"), lts.substr(1) + "x");
    std::string longBody = "<" + std::string(40000, 'c') + ">";
    EXPECT_EQ(RichText::Strip(longBody), longBody);
}

// Tags nested deeper than the style stacks hold are still taken out of the text and still closed by
// their own closing tags: each level below them gets its own style back.
TEST(RichText, EachClosingTagClosesItsOwnLevelPastTheNestingLimit) {
    constexpr int kHeld = RichText::kMaxNesting, kDepth = kHeld + 8;
    auto shade = [](int level) { return Color(0, 0, float(level) / 255.0f, 1); };
    std::string input = "x";
    char tag[40];
    for (int level = 1; level <= kDepth; ++level) {
        std::snprintf(tag, sizeof tag, "<color=#0000%02X><size=%d>x", level, 10 + level);
        input += tag;
    }
    for (int level = kDepth; level >= 1; --level) input += "</size></color>x";
    std::vector<StyledChar> out;
    RichText::Parse(input, shade(0), 10, true, out);
    ASSERT_EQ(out.size(), size_t(2 * kDepth + 1)) << "every tag is kept out of the text";
    // The character after the opening tags of level L, and the one after the closing tags of level
    // L + 1, show level L; levels past the limit keep the deepest style held.
    auto expectLevel = [&](size_t index, int level) {
        int shown = std::min(level, kHeld);
        EXPECT_EQ(out[index].color, shade(shown)) << "char " << index << ", level " << level;
        EXPECT_FLOAT_EQ(out[index].sizeScale, shown == 0 ? 1.0f : float(10 + shown) / 10.0f)
            << "char " << index << ", level " << level;
    };
    for (int level = 0; level <= kDepth; ++level) expectLevel(size_t(level), level);
    for (int level = kDepth - 1; level >= 0; --level) expectLevel(size_t(2 * kDepth - level), level);
    // Once every level is closed, a further closing tag has nothing to close and is shown.
    RichText::Parse(input + "</color>", shade(0), 10, true, out);
    EXPECT_EQ(out.size(), size_t(2 * kDepth + 1) + 8);
}

// Escaped text shows exactly as the plain text would (what a player types may look like markup);
// `<lt>` is the one new tag, and the text around an escaped piece keeps its own tags.
TEST(RichText, EscapedTextShowsAsTypedInsideRichText) {
    const std::string typed[] = {"<size=300>BIG</size>", "</color></b>", "<lt>", "a<b>c", "<<<", "x>y", ""};
    for (const std::string& t : typed) {
        SCOPED_TRACE(t);
        std::vector<StyledChar> escaped, plain;
        RichText::Parse("<b>" + RichText::Escape(t) + "</b>", Color::white(), 20, true, escaped);
        RichText::Parse(t, Color::white(), 20, false, plain);
        ASSERT_EQ(escaped.size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(escaped[i].codepoint, plain[i].codepoint);
            EXPECT_EQ(escaped[i].sizeScale, 1);
            EXPECT_TRUE(escaped[i].bold) << "the surrounding tag still holds";
        }
    }
}

}  // namespace eng::test
