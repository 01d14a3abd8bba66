#pragma once
#include <cstdint>
#include <string>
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
/// `<size=N>` (pixels at the text's size scale 1) … `</size>`, and `<lt>` for a '<' that starts no tag
/// (RichText::Escape). Tags nest. Anything else that looks
/// like a tag, and closing tags without an opening one, are shown as plain text. A colour tag whose
/// value is not a colour keeps the surrounding colour.
struct RichText {
    /// Colour and size levels held above the text's own. Tags nested deeper are still taken out of the
    /// text and closed by their own closing tags; the text inside them keeps the deepest style held.
    static constexpr int kMaxNesting = 16;
    /// Decodes UTF-8 text into styled characters (out is cleared first; it keeps its capacity).
    /// With rich off, tags are plain text.
    static void Parse(std::string_view text, Color baseColor, float baseSize, bool rich,
                      std::vector<StyledChar>& out);
    /// A colour named in a tag ("red", "#FF000080", ...); false when it is not one.
    static bool ParseColor(std::string_view value, Color& out);
    /// Text that a rich text shows exactly as `plain` (every '<' written as `<lt>`): what a player typed,
    /// such as a name, put into a text that may hold tags.
    static std::string Escape(std::string_view plain);
    /// The text without its tags, as valid UTF-8 (malformed bytes become U+FFFD).
    static std::string Strip(std::string_view text);
};

/// Next code point of UTF-8 text at i < s.size(); advances i past it. Malformed bytes (overlong forms,
/// surrogates, values past U+10FFFF, stray or missing continuation bytes) give U+FFFD, one for each
/// maximal ill-formed subsequence, so decoding always moves on and never yields a non-scalar value.
/// Text layout and stripping both read text through it.
uint32_t DecodeUtf8(std::string_view s, size_t& i);
/// Appends the UTF-8 bytes of one code point; surrogates and values past U+10FFFF, which have no
/// UTF-8 form, append U+FFFD.
void AppendUtf8(std::string& out, uint32_t codepoint);

}  // namespace eng
