#include "engine/render/RichText.h"

#include <cstdlib>

#include <cctype>
#include <charconv>
#include <string>

namespace eng {

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class TagKind {
    None,
    ColorOpen,
    ColorClose,
    BoldOpen,
    BoldClose,
    ItalicOpen,
    ItalicClose,
    SizeOpen,
    SizeClose
};

struct Tag {
    TagKind kind = TagKind::None;
    std::string_view value;
    size_t length = 0;
};

// Recognises a tag starting at s[i] == '<'.
Tag ReadTag(std::string_view s, size_t i) {
    size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) return {};
    std::string_view body = s.substr(i + 1, close - i - 1);
    Tag t;
    t.length = close - i + 1;
    std::string_view name = body, value;
    if (size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    t.value = value;
    bool hasValue = !value.empty();
    if (IEquals(name, "color") && hasValue)
        t.kind = TagKind::ColorOpen;
    else if (IEquals(name, "/color") && !hasValue)
        t.kind = TagKind::ColorClose;
    else if (IEquals(name, "b") && !hasValue)
        t.kind = TagKind::BoldOpen;
    else if (IEquals(name, "/b") && !hasValue)
        t.kind = TagKind::BoldClose;
    else if (IEquals(name, "i") && !hasValue)
        t.kind = TagKind::ItalicOpen;
    else if (IEquals(name, "/i") && !hasValue)
        t.kind = TagKind::ItalicClose;
    else if (IEquals(name, "size") && hasValue)
        t.kind = TagKind::SizeOpen;
    else if (IEquals(name, "/size") && !hasValue)
        t.kind = TagKind::SizeClose;
    return t;
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
        int digits[8];
        for (size_t k = 0; k < h.size(); ++k)
            if ((digits[k] = Hex(h[k])) < 0) return false;
        auto comp = [&](size_t k) {
            return h.size() <= 4 ? float(digits[k] * 17) / 255.0f
                                 : float(digits[2 * k] * 16 + digits[2 * k + 1]) / 255.0f;
        };
        size_t n = h.size() <= 4 ? h.size() : h.size() / 2;
        out = {comp(0), comp(1), comp(2), n == 4 ? comp(3) : 1.0f};
        return true;
    }
    static const std::pair<const char*, Color> names[] = {{"black", {0, 0, 0, 1}},
                                                          {"white", {1, 1, 1, 1}},
                                                          {"red", {1, 0, 0, 1}},
                                                          {"green", {0, 0.5f, 0, 1}},
                                                          {"lime", {0, 1, 0, 1}},
                                                          {"blue", {0, 0, 1, 1}},
                                                          {"yellow", {1, 1, 0, 1}},
                                                          {"cyan", {0, 1, 1, 1}},
                                                          {"aqua", {0, 1, 1, 1}},
                                                          {"magenta", {1, 0, 1, 1}},
                                                          {"fuchsia", {1, 0, 1, 1}},
                                                          {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                          {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                                          {"orange", {1, 0.65f, 0, 1}},
                                                          {"purple", {0.5f, 0, 0.5f, 1}},
                                                          {"brown", {0.65f, 0.16f, 0.16f, 1}},
                                                          {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
                                                          {"darkblue", {0, 0, 0.63f, 1}},
                                                          {"silver", {0.75f, 0.75f, 0.75f, 1}},
                                                          {"navy", {0, 0, 0.5f, 1}},
                                                          {"maroon", {0.5f, 0, 0, 1}},
                                                          {"olive", {0.5f, 0.5f, 0, 1}},
                                                          {"teal", {0, 0.5f, 0.5f, 1}}};
    for (auto& [n, c] : names)
        if (IEquals(v, n)) {
            out = c;
            return true;
        }
    return false;
}

void RichText::Parse(std::string_view text, Color baseColor, float baseSize, bool rich,
                     std::vector<StyledChar>& out) {
    out.clear();
    // Small fixed stacks: deeper nesting than this is not meaningful in a label.
    constexpr int kDepth = 16;
    Color colors[kDepth];
    float sizes[kDepth];
    int colorTop = 0, sizeTop = 0, boldDepth = 0, italicDepth = 0;
    colors[0] = baseColor;
    sizes[0] = 1;
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            Tag t = ReadTag(text, i);
            bool consumed = true;
            switch (t.kind) {
                case TagKind::ColorOpen: {
                    Color c = colors[colorTop];
                    RichText::ParseColor(t.value, c);
                    if (colorTop + 1 < kDepth) colors[++colorTop] = c;
                    break;
                }
                case TagKind::ColorClose:
                    if (colorTop > 0)
                        --colorTop;
                    else
                        consumed = false;
                    break;
                case TagKind::BoldOpen:
                    ++boldDepth;
                    break;
                case TagKind::BoldClose:
                    if (boldDepth > 0)
                        --boldDepth;
                    else
                        consumed = false;
                    break;
                case TagKind::ItalicOpen:
                    ++italicDepth;
                    break;
                case TagKind::ItalicClose:
                    if (italicDepth > 0)
                        --italicDepth;
                    else
                        consumed = false;
                    break;
                case TagKind::SizeOpen: {
                    // strtof, not from_chars: the web build's C++ library has no float from_chars.
                    std::string value(t.value);
                    char* end = nullptr;
                    float px = value.empty() ? 0 : std::strtof(value.c_str(), &end);
                    bool parsed = !value.empty() && end == value.c_str() + value.size();
                    if (!parsed || px <= 0 || baseSize <= 0) {
                        consumed = false;
                    } else if (sizeTop + 1 < kDepth) {
                        sizes[++sizeTop] = px / baseSize;
                    }
                    break;
                }
                case TagKind::SizeClose:
                    if (sizeTop > 0)
                        --sizeTop;
                    else
                        consumed = false;
                    break;
                case TagKind::None:
                    consumed = false;
                    break;
            }
            if (consumed) {
                i += t.length;
                continue;
            }
        }
        uint32_t cp = DecodeUtf8(text, i);
        out.push_back({cp, colors[colorTop], sizes[sizeTop], boldDepth > 0, italicDepth > 0});
    }
}

std::string RichText::Strip(std::string_view text) {
    std::vector<StyledChar> chars;
    Parse(text, Color::white(), 1, true, chars);
    std::string s;
    for (const StyledChar& c : chars) AppendUtf8(s, c.codepoint);
    return s;
}

void AppendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace eng
