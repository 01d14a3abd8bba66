// The pre-built atlas the web page ships instead of the TrueType font: texts must come out exactly as
// from the font itself, characters outside it must still be drawn once the fallback is there, and a
// broken file must be refused with a reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Font.h"

namespace eng {
namespace {

const char* kTtf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void ExpectSameGlyph(const Font::Glyph& a, const Font::Glyph& b, uint32_t cp) {
    SCOPED_TRACE("U+" + std::to_string(cp));
    EXPECT_EQ(a.advance, b.advance);
    EXPECT_EQ(a.x0, b.x0);
    EXPECT_EQ(a.y0, b.y0);
    EXPECT_EQ(a.x1, b.x1);
    EXPECT_EQ(a.y1, b.y1);
    EXPECT_EQ(a.u0, b.u0);
    EXPECT_EQ(a.v0, b.v0);
    EXPECT_EQ(a.u1, b.u1);
    EXPECT_EQ(a.v1, b.v1);
    EXPECT_EQ(a.visible, b.visible);
}

class FontAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTtf)) GTEST_SKIP() << "needs fonts-dejavu-core";
        ttf = Font::LoadFile(kTtf);
        ASSERT_TRUE(ttf);
        ttf->GetGlyph(0xFFFD);
        ttf->GetGlyph(0x2665);  // a character beyond Latin-1 that a scene writes
        path = (std::filesystem::temp_directory_path() /
                ("sr-font-atlas-" + std::to_string(::getpid()) + ".atlas"))
                   .string();
        std::string error;
        ASSERT_TRUE(ttf->SaveAtlas(path, &error)) << error;
    }
    void TearDown() override { std::filesystem::remove(path); }

    std::unique_ptr<Font> ttf;
    std::string path;
};

TEST_F(FontAtlas, GivesTheFontsOwnGlyphsKerningMetricsAndTexels) {
    std::string error;
    auto atlas = Font::LoadAtlas(path, "", &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_FALSE(atlas->hasTrueType());
    EXPECT_EQ(atlas->ascent(), ttf->ascent());
    EXPECT_EQ(atlas->descent(), ttf->descent());
    EXPECT_EQ(atlas->lineGap(), ttf->lineGap());
    for (uint32_t c = 32; c < 256; ++c)
        if (c < 127 || c >= 160) ExpectSameGlyph(atlas->GetGlyph(c), ttf->GetGlyph(c), c);
    ExpectSameGlyph(atlas->GetGlyph(0x2665), ttf->GetGlyph(0x2665), 0x2665);
    for (uint32_t l = 32; l < 256; l += 3)
        for (uint32_t r = 32; r < 256; r += 5)
            ASSERT_EQ(atlas->Kerning(l, r), ttf->Kerning(l, r)) << l << " " << r;
    EXPECT_NE(ttf->Kerning('A', 'V'), 0.0f) << "the pairs above should include real kerning";
    EXPECT_EQ(atlas->Kerning('A', 'V'), ttf->Kerning('A', 'V'));
    EXPECT_TRUE(atlas->atlas()->pixels() == ttf->atlas()->pixels()) << "every texel as the font drew it";
}

TEST_F(FontAtlas, CharactersOutsideShowTheReplacementUntilTheFallbackThenTheirOwnGlyph) {
    // As the web page has it: an atlas of printable ASCII and U+FFFD only, accents and other scripts
    // (typed names) from the fallback.
    std::vector<uint32_t> ascii{0xFFFD};
    for (uint32_t c = 32; c < 127; ++c) ascii.push_back(c);
    auto subset = Font::LoadTrueType(kTtf, ascii);
    ASSERT_TRUE(subset);
    ASSERT_TRUE(subset->SaveAtlas(path));
    const uint32_t eAcute = 0xE9, zhe = 0x0416;

    auto bare = Font::LoadAtlas(path, "");
    ASSERT_TRUE(bare);
    for (uint32_t cp : {eAcute, zhe}) ExpectSameGlyph(bare->GetGlyph(cp), subset->GetGlyph(0xFFFD), cp);
    ExpectSameGlyph(bare->GetGlyph('A'), subset->GetGlyph('A'), 'A');

    auto withFallback = Font::LoadAtlas(path, kTtf);
    ASSERT_TRUE(withFallback);
    const uint32_t before = withFallback->version();
    for (uint32_t cp : {eAcute, zhe}) {
        const Font::Glyph got = withFallback->GetGlyph(cp);
        const Font::Glyph want = subset->GetGlyph(cp);  // built after the same glyphs: same atlas place
        ExpectSameGlyph(got, want, cp);
        EXPECT_NE(got.u0, subset->GetGlyph(0xFFFD).u0);
    }
    EXPECT_TRUE(withFallback->hasTrueType());
    EXPECT_NE(withFallback->version(), before) << "cached layouts must learn that the glyphs changed";
    EXPECT_EQ(bare->version(), before) << "no fallback, no change";
    // Kerning across the atlas and the fallback's glyphs comes from the font once it is there.
    EXPECT_EQ(withFallback->Kerning('T', eAcute), ttf->Kerning('T', eAcute));
    EXPECT_EQ(withFallback->Kerning('A', 'V'), ttf->Kerning('A', 'V'));
}

TEST_F(FontAtlas, ALatinCharacterAskedForBeforeTheFallbackArrivesGetsItsGlyphAfter) {
    // The browser's order: the name is typed (é shows U+FFFD), then the fetched font is attached.
    std::vector<uint32_t> ascii{0xFFFD};
    for (uint32_t c = 32; c < 127; ++c) ascii.push_back(c);
    auto subset = Font::LoadTrueType(kTtf, ascii);
    ASSERT_TRUE(subset);
    ASSERT_TRUE(subset->SaveAtlas(path));
    auto font = Font::LoadAtlas(path, "");
    ASSERT_TRUE(font);
    const uint32_t eAcute = 0xE9, zhe = 0x0416;
    for (uint32_t cp : {eAcute, zhe}) ExpectSameGlyph(font->GetGlyph(cp), subset->GetGlyph(0xFFFD), cp);
    std::ifstream in(kTtf, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(font->AttachTrueType(std::move(bytes)));
    const uint64_t uploaded = font->atlas()->version();
    for (uint32_t cp : {eAcute, zhe}) EXPECT_NE(font->GetGlyph(cp).u0, subset->GetGlyph(0xFFFD).u0) << cp;
    EXPECT_EQ(font->GetGlyph(eAcute).advance, ttf->GetGlyph(eAcute).advance);
    EXPECT_NE(font->atlas()->version(), uploaded) << "the new glyphs reach the texture";
}

TEST_F(FontAtlas, BrokenFilesAreRefusedWithTheReason) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* what;
        std::string content;
        const char* reason;
    } cases[] = {
        {"empty", "", "no SRFA mark"},
        {"a TrueType file", std::string("\x00\x01\x00\x00rest", 8), "no SRFA mark"},
        {"cut in the glyphs", bytes.substr(0, 200), "truncated"},
        {"cut in the texels", bytes.substr(0, bytes.size() - 10), "truncated"},
        {"with bytes after the texels", bytes + "xx", "truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
        std::string error;
        EXPECT_EQ(Font::LoadAtlas(path, "", &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(Font::LoadFile(path + ".missing.atlas", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
