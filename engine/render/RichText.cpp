#include "engine/render/RichText.h"

#include <cstdlib>

#include <cctype>
#include <charconv>
#include <string>

namespace eng {

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    // The lead byte fixes the length and the range of the first continuation byte (Unicode's table of
    // well-formed sequences); that range is what rules out overlong forms, surrogates and values past
    // U+10FFFF. C0, C1 and F5..FF never start a sequence.
    int extra = 0;
    unsigned char low = 0x80, high = 0xBF;
    uint32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    // A byte that does not fit ends the sequence without being consumed: the bytes taken so far are the
    // maximal ill-formed subsequence that one U+FFFD stands for.
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return kReplacement;
        const unsigned char next = static_cast<unsigned char>(s[i]);
        if (next < low || next > high) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
        low = 0x80;
        high = 0xBF;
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
    LessThan,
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

// The longest tag name ("/color"): a body without "=" in its first kMaxNameLength + 1 characters
// names no tag, so the search for "=" never has to look further.
constexpr size_t kMaxNameLength = 6;

// Recognises a tag starting at s[i] == '<' that ends at the '>' at s[close] (npos: none follows).
Tag ReadTag(std::string_view s, size_t i, size_t close) {
    if (close == std::string_view::npos) return {};
    std::string_view body = s.substr(i + 1, close - i - 1);
    Tag t;
    t.length = close - i + 1;
    std::string_view name = body, value;
    if (size_t eq = body.substr(0, kMaxNameLength + 1).find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    t.value = value;
    bool hasValue = !value.empty();
    if (IEquals(name, "lt") && !hasValue)
        t.kind = TagKind::LessThan;
    else if (IEquals(name, "color") && hasValue)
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

// Characters strtof may take as part of a number (decimal, hexadecimal, inf, nan(...)). A size value
// holding anything else is not a number, which is known without copying it: a run of '<' each
// starting "<size=" then costs one short look each, not a copy of the rest of the text.
bool MayBeNumber(std::string_view v) {
    for (char c : v)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::isspace(static_cast<unsigned char>(c)) &&
            c != '+' && c != '-' && c != '.' && c != '_' && c != '(' && c != ')')
            return false;
    return !v.empty();
}

// The pixel size of a <size=N> tag, or 0 when the value is not a whole number text.
float SizeValue(std::string_view v) {
    if (!MayBeNumber(v)) return 0;
    // strtof, not from_chars: the web build's C++ library has no float from_chars.
    std::string value(v);
    char* end = nullptr;
    float px = std::strtof(value.c_str(), &end);
    return end == value.c_str() + value.size() ? px : 0;
}

// A stack of styles with room for RichText::kMaxNesting levels above the base. Levels opened past that
// are counted, not held: the text inside them keeps the deepest style held, and each closing tag still
// closes its own level, so the levels below get their own style back.
template <class T>
class StyleStack {
public:
    explicit StyleStack(T base) { items_[0] = base; }
    const T& top() const { return items_[top_]; }
    void Push(T v) {
        if (overflow_ == 0 && top_ < RichText::kMaxNesting)
            items_[++top_] = v;
        else
            ++overflow_;
    }
    /// Closes the innermost level; false when only the base is left.
    bool Pop() {
        if (overflow_ > 0)
            --overflow_;
        else if (top_ > 0)
            --top_;
        else
            return false;
        return true;
    }

private:
    T items_[RichText::kMaxNesting + 1];
    int top_ = 0;
    size_t overflow_ = 0;
};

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
    StyleStack<Color> colors(baseColor);
    StyleStack<float> sizes(1);
    int boldDepth = 0, italicDepth = 0;
    // The first '>' after the current '<', searched for again only once passed: text full of '<'
    // without a '>' is read in one pass.
    size_t close = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            if (close != std::string_view::npos && close <= i) close = text.find('>', i + 1);
            Tag t = ReadTag(text, i, close);
            bool consumed = true;
            switch (t.kind) {
                case TagKind::LessThan:
                    out.push_back({'<', colors.top(), sizes.top(), boldDepth > 0, italicDepth > 0});
                    break;
                case TagKind::ColorOpen: {
                    Color c = colors.top();
                    RichText::ParseColor(t.value, c);
                    colors.Push(c);
                    break;
                }
                case TagKind::ColorClose:
                    consumed = colors.Pop();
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
                    float px = SizeValue(t.value);
                    if (px <= 0 || baseSize <= 0)
                        consumed = false;
                    else
                        sizes.Push(px / baseSize);
                    break;
                }
                case TagKind::SizeClose:
                    consumed = sizes.Pop();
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
        out.push_back({cp, colors.top(), sizes.top(), boldDepth > 0, italicDepth > 0});
    }
}

std::string RichText::Escape(std::string_view plain) {
    std::string s;
    s.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            s += "<lt>";
        else
            s += c;
    }
    return s;
}

std::string RichText::Strip(std::string_view text) {
    std::vector<StyledChar> chars;
    Parse(text, Color::white(), 1, true, chars);
    std::string s;
    for (const StyledChar& c : chars) AppendUtf8(s, c.codepoint);
    return s;
}

void AppendUtf8(std::string& s, uint32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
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
