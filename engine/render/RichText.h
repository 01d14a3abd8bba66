#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

/// One character of a text after markup: its code point and the style the tags give it.
struct StyledChar {
    uint32_t codepoint;
    Color color;
    float sizeScale;  // 1 = the text's own size
    bool bold;
    bool italic;
};

/// Rich-text markup: `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=red>` … `</color>`, `<b>`, `<i>`,
/// `<size=N>` (pixels at the text's size scale 1) … `</size>`. Tags nest. Anything else that looks
/// like a tag, and closing tags without an opening one, are shown as plain text. A colour tag whose
/// value is not a colour keeps the surrounding colour.
struct RichText {
    /// Decodes UTF-8 text into styled characters (out is cleared first; it keeps its capacity).
    /// With rich off, tags are plain text.
    static void Parse(std::string_view text, Color baseColor, float baseSize, bool rich,
                      std::vector<StyledChar>& out);
    /// A colour named in a tag ("red", "#FF000080", ...); false when it is not one.
    static bool ParseColor(std::string_view value, Color& out);
    /// The text without its tags.
    static std::string Strip(std::string_view text);
};

/// Next code point of UTF-8 text at i (advances i; malformed bytes give U+FFFD).
uint32_t DecodeUtf8(std::string_view s, size_t& i);
/// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, uint32_t codepoint);

}  // namespace eng
