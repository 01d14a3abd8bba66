// Rich text from arbitrary bytes: markup parsing, stripping and layout. The first byte picks the
// settings (markup on or off, wrapping, alignment, font size), the rest is the text. Fails when a
// parsed character is not a Unicode scalar value, when parsing produces more characters than the
// text has bytes (it must move on at every step), when the stripped text is not valid UTF-8, or when
// it does not decode to exactly the parsed characters. Hangs are caught by libFuzzer's timeout.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "RichTextFuzz: %s\n", what);
    std::abort();
}

bool IsScalarValue(uint32_t cp) {
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// Well-formed UTF-8, checked from first principles rather than with the decoder under test: each
// sequence has the length its lead byte announces, only continuation bytes after it, and encodes a
// scalar value in the shortest form.
bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > s.size()) return false;
        uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        const uint32_t shortest = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (shortest != length || !IsScalarValue(cp)) return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    static const float kFontSizes[] = {14, 40, 1, 0, -12, 300, 0.01f, 1e30f};

    eng::TextSettings settings;
    settings.richText = (flags & 1) == 0;
    settings.wrap = (flags & 2) != 0;
    settings.alignment = static_cast<eng::TextAnchor>((flags >> 2) % 9);
    settings.fontSize = kFontSizes[(flags >> 5) & 7];

    static std::vector<eng::StyledChar> chars;
    eng::RichText::Parse(text, eng::Color::white(), settings.fontSize, settings.richText, chars);
    if (chars.size() > text.size()) Fail("more characters than bytes");
    for (const eng::StyledChar& c : chars)
        if (!IsScalarValue(c.codepoint)) Fail("a parsed character is not a scalar value");

    // Strip always reads markup; compare it with a parse that does too.
    const std::string stripped = eng::RichText::Strip(text);
    if (!IsValidUtf8(stripped)) Fail("stripped text is not valid UTF-8");
    eng::RichText::Parse(text, eng::Color::white(), 1, true, chars);
    size_t at = 0, n = 0;
    for (; at < stripped.size(); ++n)
        if (n >= chars.size() || eng::DecodeUtf8(stripped, at) != chars[n].codepoint)
            Fail("stripped text differs from the parsed characters");
    if (n != chars.size()) Fail("stripped text is shorter than the parsed characters");

    static eng::TextLayout layout;
    layout.Build(text, settings, {300, 120});
    eng::TextLayout::Measure(text, settings, settings.wrap ? 200.0f : 0.0f);
    return 0;
}
