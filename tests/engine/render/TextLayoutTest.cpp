/*
 * Checks how marked-up text becomes styled characters, and how text is measured, wrapped and
 * placed as glyph quads. The RichText tests read the characters that Parse leaves in a vector. The
 * TextLayout tests use Measure for sizes, and Build followed by lineCount or quads for the layout
 * inside a rectangle. Expected heights are derived from the default font's own line height.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace eng::test {

namespace {
// Narrows each code point to one char, so it suits ASCII text only.
std::string Plain(const std::vector<StyledChar>& cs) {
    std::string s;
    for (const StyledChar& c : cs) s += char(c.codepoint);
    return s;
}
}  // namespace

TEST(RichText, TagsStyleTextAndUnknownTagsStayVisible) {
    struct Case {
        const char* input;
        const char* shown;
    } cases[] = {
        {"a<color=#FF0000>b</color>c", "abc"},
        {"<color=red>x</color>", "x"},
        {"<wave>hi</wave>", "<wave>hi</wave>"},  // unknown tag: plain text
        {"a</color>b", "a</color>b"},            // closing without opening
        {"<color=whitte>[5m]</color>", "[5m]"},  // not a colour: tag kept out, colour unchanged
        {"<b>x</b><i>y</i><size=20>z</size>", "xyz"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=#00ff0080>unclosed", "unclosed"},
    };
    // One vector serves all the calls, so Parse has to replace its contents: if it appended, the
    // second case would read "abcx" instead of "x".
    std::vector<StyledChar> out;
    for (const Case& c : cases) {
        RichText::Parse(c.input, Color::white(), 10, true, out);
        EXPECT_EQ(Plain(out), c.shown) << c.input;
    }
    RichText::Parse("a<color=#FF0000>b</color>c", Color::white(), 10, true, out);
    EXPECT_EQ(out[0].color, Color::white());
    // Tags take up no entries, so index 1 is the b between them.
    EXPECT_EQ(out[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(out[2].color, Color::white());
    // The last two hex digits are the alpha: 0x80 is 128, giving 128 / 255, about 0.502.
    RichText::Parse("<color=#00ff0080>x", Color::white(), 10, true, out);
    EXPECT_NEAR(out[0].color.a, 128 / 255.0f, 1e-6f);
    // With yellow as the base colour, an unchanged colour can be told from a fallback to white.
    RichText::Parse("<color=whitte>x", Color::yellow(), 10, true, out);
    EXPECT_EQ(out[0].color, Color::yellow());
    RichText::Parse("<b>x</b>", Color::white(), 10, false, out);  // markup off
    EXPECT_EQ(Plain(out), "<b>x</b>");
}

TEST(RichText, DecodesUtf8) {
    std::vector<StyledChar> out;
    // Two bytes and then three bytes of UTF-8: five bytes in, two characters out.
    RichText::Parse("é€", Color::white(), 10, true, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].codepoint, 0xE9u);
    EXPECT_EQ(out[1].codepoint, 0x20ACu);
}

TEST(TextLayout, MeasuresGrowWithTextAndIgnoreTags) {
    ASSERT_FALSE(Font::Default().isPlaceholder()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    TextSettings s;
    s.fontSize = 20;
    Vector2 a = TextLayout::Measure("Hello", s), b = TextLayout::Measure("Hello world", s);
    EXPECT_GT(a.x, 20);
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(a.y, Font::Default().lineHeight() * 20, 1e-3f);
    EXPECT_FLOAT_EQ(TextLayout::Measure("<color=red>Hello</color>", s).x, a.x);
    s.fontSize = 40;
    EXPECT_NEAR(TextLayout::Measure("Hello", s).x, a.x * 2, 1e-3f);  // sizes scale linearly
    // The font size is still 40 here, and the line break adds a whole second line.
    EXPECT_NEAR(TextLayout::Measure("a\nb", s).y, 2 * Font::Default().lineHeight() * 40, 1e-3f);
}

TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
    TextSettings s;
    s.fontSize = 20;
    s.wrap = true;
    const char* text = "The quick brown fox jumps over the lazy dog";
    float full = TextLayout::Measure(text, s).x;
    TextLayout l;
    l.Build(text, s, {full * 0.4f, 500});
    // Two lines hold at most 0.8 of the full width, so at 0.4 per line the text needs a third.
    EXPECT_GE(l.lineCount(), 3);
    for (const GlyphQuad& q : l.quads()) EXPECT_LE(q.x1, full * 0.4f + 2);  // glyph ink may overhang a little
    // A single word longer than the line breaks inside the word rather than overflowing.
    TextLayout w;
    w.Build("Supercalifragilistic", s, {60, 500});
    EXPECT_GT(w.lineCount(), 1);
    s.wrap = false;
    TextLayout n;
    n.Build(text, s, {full * 0.4f, 500});
    EXPECT_EQ(n.lineCount(), 1);
}

TEST(TextLayout, AlignsInsideTheRectangle) {
    TextSettings s;
    s.fontSize = 20;
    s.wrap = false;
    Vector2 rect{400, 200};
    // Lays out the text with one anchor and returns the box around its glyph quads. The limits
    // start inverted so that the first quad replaces them; without quads the left edge would stay
    // at 1e9 and fail the checks below.
    auto bounds = [&](TextAnchor a) {
        s.alignment = a;
        TextLayout l;
        l.Build("Hi", s, rect);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const GlyphQuad& q : l.quads()) {
            x0 = std::min(x0, q.x0), x1 = std::max(x1, q.x1), y0 = std::min(y0, q.y0),
            y1 = std::max(y1, q.y1);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    Rect ul = bounds(TextAnchor::UpperLeft), mc = bounds(TextAnchor::MiddleCenter),
         lr = bounds(TextAnchor::LowerRight);
    EXPECT_LT(ul.x, 10);
    // y grows upwards: the upper anchor puts the top edge near 200, the lower one puts the bottom
    // edge near 0.
    EXPECT_GT(ul.yMax(), rect.y - 20);
    // The box holds the quads, not the whole line, and "Hi" has no descender, so its centre is
    // only roughly the rectangle's.
    EXPECT_NEAR(mc.center().x, rect.x / 2, 6);
    EXPECT_NEAR(mc.center().y, rect.y / 2, 8);
    EXPECT_GT(lr.xMax(), rect.x - 10);
    EXPECT_LT(lr.y, 10);
}

}  // namespace eng::test
