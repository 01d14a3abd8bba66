#include "game/extensions/ExtensionTypeCast.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "game/toolkit/M.h"

namespace {

float Trunc(float f) {
    return std::trunc(f);
}
int TruncInt(float f) {
    return M::ToInt(f);
}

// Returns a narrower view of the same characters, so the result is valid only as long as the
// caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A decimal float: optional sign, digits with an optional point, optional exponent; or NaN / Infinity.
// strtof alone would also take hexadecimal forms and stop silently at junk, so the shape is checked here.
bool TryParseFloat(std::string_view text, float& out) {
    // out is written only on success, so a caller's default survives a refusal.
    std::string_view s = Trim(text);
    if (s.empty()) return false;
    std::string_view body = s;
    // The sign is remembered only for infinity. NaN ignores it, and ordinary numbers keep it
    // because strtof later reads s, not body.
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "nan")) return out = M::NaN, true;
    if (EqualsNoCase(body, "infinity") || EqualsNoCase(body, "inf"))
        return out = negative ? M::NegInf : M::PosInf, true;
    bool digits = false;
    size_t i = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, digits = true;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) ++i, digits = true;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." does not.
    if (!digits) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        size_t expStart = j;
        while (j < body.size() && IsDigit(body[j])) ++j;
        // An exponent mark must be followed by digits, so "1e" and "1e+" are refused.
        if (j == expStart) return false;
        i = j;
    }
    if (i != body.size()) return false;
    // strtof needs a terminating zero, which a view into a longer text does not have, hence the
    // copy.
    std::string copy(s);
    out = std::strtof(copy.c_str(), nullptr);  // overflow gives ±infinity
    return true;
}

bool TryParseInt(std::string_view text, int& out) {
    std::string_view s = Trim(text);
    // from_chars accepts a leading minus but not a plus, so the plus is removed here. Without the
    // check that follows, "+-5" would then be read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;  // one sign only
    }
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Overflow sets ec, and stopping early leaves end short, so "12x" and "1.5" both fail. In
    // those two cases out has already received the leading number, so callers must ignore it when
    // the result is false.
    return ec == std::errc() && end == s.data() + s.size();
}

bool Refuse(std::string_view piece, std::string_view text, const char* what, std::string* why) {
    if (why)
        *why =
            "not " + std::string(what) + ": \"" + std::string(piece) + "\" in \"" + std::string(text) + "\"";
    return false;
}

// Splits body at every "," and parses the first n pieces into out (the rest of out stays 0); false, with
// why set, at the first piece that is not a number.
template <class Num>
bool TryParseComponents(std::string_view text, std::string_view body, Num* out, size_t n, std::string* why) {
    size_t start = 0;
    for (size_t k = 0; k < n; ++k) {
        size_t comma = body.find(',', start);
        std::string_view piece =
            body.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if constexpr (std::is_same_v<Num, float>) {
            if (!TryParseFloat(piece, out[k])) return Refuse(piece, text, "a number", why);
        } else {
            if (!TryParseInt(piece, out[k])) return Refuse(piece, text, "an integer", why);
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return true;
}

template <class Num>
void ParseComponents(std::string_view text, std::string_view body, Num* out, size_t n) {
    std::string why;
    if (!TryParseComponents(text, body, out, n, &why)) throw FormatError(why);
}

std::string_view StripParens(std::string_view text) {
    // Both brackets must be the outermost characters. A space before "(" keeps them in place, and
    // the first piece then fails to parse; spaces inside are trimmed per number.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

template <class Num, size_t N>
std::array<Num, N> ParseVector(std::string_view text) {
    // The braces zero the array; ParseComponents relies on that for components the text leaves
    // out.
    std::array<Num, N> c{};
    ParseComponents(text, StripParens(text), c.data(), N);
    return c;
}

template <class Num, size_t N>
std::optional<std::array<Num, N>> TryParseVector(std::string_view text, std::string* why) {
    std::array<Num, N> c{};
    if (!TryParseComponents(text, StripParens(text), c.data(), N, why)) return std::nullopt;
    return c;
}

std::string_view ColorBody(std::string_view text) {
    if (text.size() >= 6 && text.starts_with("RGBA(") && text.back() == ')')
        return text.substr(5, text.size() - 6);
    return text;
}

std::string Join(std::initializer_list<std::string> parts) {
    std::string out = "(";
    bool first = true;
    for (const auto& p : parts) {
        if (!first) out += ", ";
        out += p;
        first = false;
    }
    return out + ")";
}

std::string Fixed3(float f) {
    char buf[64];
    // The largest float prints 39 digits before the point, so sign, point and three decimals still
    // fit in 64 bytes.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(f));
    return buf;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 marks a character that is no hex digit; HexCol tests for it before combining two digits.
    return -1;
}

}  // namespace

// ---- 1. Conversions ---------------------------------------------------------------------------------------
eng::Vector2 V2I(eng::Vector2 a) {
    // The result still has float components, only cut towards zero: -1.7 becomes -1. The V2I
    // overloads for the other vector types return integer vectors.
    return {Trunc(a.x), Trunc(a.y)};
}
eng::Vector3 V3(eng::Vector2 a) {
    return {a.x, a.y, 0};
}
eng::Vector3Int V3I(eng::Vector2 a) {
    return {TruncInt(a.x), TruncInt(a.y), 0};
}
eng::Vector4 V4(eng::Vector2 a) {
    return {a.x, a.y, 0, 0};
}

eng::Vector2 V2(eng::Vector2Int a) {
    return {float(a.x), float(a.y)};
}
eng::Vector3 V3(eng::Vector2Int a) {
    return {float(a.x), float(a.y), 0};
}
eng::Vector3Int V3I(eng::Vector2Int a) {
    return {a.x, a.y, 0};
}
eng::Vector4 V4(eng::Vector2Int a) {
    return {float(a.x), float(a.y), 0, 0};
}

eng::Vector2 V2(eng::Vector3 a) {
    return {a.x, a.y};
}
eng::Vector2Int V2I(eng::Vector3 a) {
    return {TruncInt(a.x), TruncInt(a.y)};
}
eng::Vector3Int V3I(eng::Vector3 a) {
    return {TruncInt(a.x), TruncInt(a.y), TruncInt(a.z)};
}
eng::Vector4 V4(eng::Vector3 a) {
    return {a.x, a.y, a.z, 0};
}

eng::Vector2 V2(eng::Vector3Int a) {
    return {float(a.x), float(a.y)};
}
eng::Vector2Int V2I(eng::Vector3Int a) {
    return {a.x, a.y};
}
eng::Vector3 V3(eng::Vector3Int a) {
    return {float(a.x), float(a.y), float(a.z)};
}
eng::Vector4 V4(eng::Vector3Int a) {
    return {float(a.x), float(a.y), float(a.z), 0};
}

eng::Vector2 V2(eng::Vector4 a) {
    return {a.x, a.y};
}
eng::Vector2Int V2I(eng::Vector4 a) {
    return {TruncInt(a.x), TruncInt(a.y)};
}
eng::Vector3 V3(eng::Vector4 a) {
    return {a.x, a.y, a.z};
}
eng::Vector3Int V3I(eng::Vector4 a) {
    return {TruncInt(a.x), TruncInt(a.y), TruncInt(a.z)};
}
eng::Color Col(eng::Vector4 a) {
    return {a.x, a.y, a.z, a.w};
}

eng::Vector4 V4(eng::Color a) {
    return {a.r, a.g, a.b, a.a};
}

// ---- 2. Text forms
// ------------------------------------------------------------------------------------------
std::string Str(int a) {
    return std::to_string(a);
}

std::string Str(float a) {
    // Non-finite values are handled first because printf would spell them differently.
    // TryParseFloat accepts these spellings back.
    if (std::isnan(a)) return "NaN";
    if (std::isinf(a)) return a > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Seven significant digits, so 10000000 prints as "1e+07" and leaves here as "1E+07". Nearby
    // floats can share one text; ShortestStr is the form that keeps the exact value.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(a));
    std::string s = buf;
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string ShortestStr(float a) {
    if (!std::isfinite(a)) return "0";
    // snprintf, not std::to_chars: the web build's standard library has no float to_chars.
    char buf[32];
    // Tries growing precision until the text reads back as the same float: 0.1f stops at one digit
    // with "0.1". Nine digits are enough for every finite float, so the last attempt is exact.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(a));
        if (std::strtof(buf, nullptr) == a) break;
    }
    return buf;
}

std::string Str(eng::Vector2 a) {
    return Join({Str(a.x), Str(a.y)});
}
std::string Str(eng::Vector2Int a) {
    return Join({Str(a.x), Str(a.y)});
}
std::string Str(eng::Vector3 a) {
    return Join({Str(a.x), Str(a.y), Str(a.z)});
}
std::string Str(eng::Vector3Int a) {
    return Join({Str(a.x), Str(a.y), Str(a.z)});
}
std::string Str(eng::Vector4 a) {
    return Join({Str(a.x), Str(a.y), Str(a.z), Str(a.w)});
}
std::string Str(eng::Color a) {
    return "RGBA" + Join({Fixed3(a.r), Fixed3(a.g), Fixed3(a.b), Fixed3(a.a)});
}

std::string HexStr(eng::Color c, bool isA, bool isSharp) {
    // Clamping comes before scaling to keep each channel at two digits; an unclamped 2.0 would
    // give 510, printed as "1FE", and shift the channels after it.
    auto byte = [](float ch) { return M::RoundInt(M::Clamp01(ch) * 255.0f); };
    char buf[16];
    if (isA)
        std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    else
        std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return (isSharp ? "#" : "") + std::string(buf);
}

// ---- 3. Parsers -------------------------------------------------------------------------------------------
eng::Vector2 V2(std::string_view text) {
    auto c = ParseVector<float, 2>(text);
    return {c[0], c[1]};
}

eng::Vector2Int V2I(std::string_view text) {
    auto c = ParseVector<int, 2>(text);
    return {c[0], c[1]};
}

eng::Vector3 V3(std::string_view text) {
    auto c = ParseVector<float, 3>(text);
    return {c[0], c[1], c[2]};
}

eng::Vector3Int V3I(std::string_view text) {
    auto c = ParseVector<int, 3>(text);
    return {c[0], c[1], c[2]};
}

eng::Vector4 V4(std::string_view text) {
    auto c = ParseVector<float, 4>(text);
    return {c[0], c[1], c[2], c[3]};
}

eng::Color Col(std::string_view text) {
    std::array<float, 4> c{};
    ParseComponents(text, ColorBody(text), c.data(), 4);
    return {c[0], c[1], c[2], c[3]};
}

std::optional<eng::Vector2> TryV2(std::string_view text, std::string* why) {
    auto c = TryParseVector<float, 2>(text, why);
    return c ? std::optional(eng::Vector2{(*c)[0], (*c)[1]}) : std::nullopt;
}

std::optional<eng::Vector2Int> TryV2I(std::string_view text, std::string* why) {
    auto c = TryParseVector<int, 2>(text, why);
    return c ? std::optional(eng::Vector2Int{(*c)[0], (*c)[1]}) : std::nullopt;
}

std::optional<eng::Vector3> TryV3(std::string_view text, std::string* why) {
    auto c = TryParseVector<float, 3>(text, why);
    return c ? std::optional(eng::Vector3{(*c)[0], (*c)[1], (*c)[2]}) : std::nullopt;
}

std::optional<eng::Vector3Int> TryV3I(std::string_view text, std::string* why) {
    auto c = TryParseVector<int, 3>(text, why);
    return c ? std::optional(eng::Vector3Int{(*c)[0], (*c)[1], (*c)[2]}) : std::nullopt;
}

std::optional<eng::Vector4> TryV4(std::string_view text, std::string* why) {
    auto c = TryParseVector<float, 4>(text, why);
    return c ? std::optional(eng::Vector4{(*c)[0], (*c)[1], (*c)[2], (*c)[3]}) : std::nullopt;
}

std::optional<eng::Color> TryCol(std::string_view text, std::string* why) {
    std::array<float, 4> c{};
    if (!TryParseComponents(text, ColorBody(text), c.data(), 4, why)) return std::nullopt;
    return eng::Color{c[0], c[1], c[2], c[3]};
}

eng::Color HexCol(std::string_view text) {
    // Built once, on the first call. The search matches anywhere in the text, so it is only a
    // first filter: "zz112233" passes it and the length test, and is turned down by HexDigit.
    static const std::regex hex("#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))");
    std::string upper(text);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (!std::regex_search(upper, hex)) return {0, 0, 0, 0};
    // An HTML colour: "#" and exactly six (opaque) or eight (with alpha) hex digits.
    std::string_view digits = text.starts_with('#') ? text.substr(1) : text;
    if (digits.size() != 6 && digits.size() != 8) return {0, 0, 0, 0};
    // Alpha starts at 1, so six digits give an opaque colour and eight overwrite it.
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return {0, 0, 0, 0};
        // Each pair fills one channel: in "#FF8000" the pair "80" at i = 2 gives 8 * 16 + 0 = 128,
        // stored in ch[1] as about 0.502.
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

// ---- 4. Scalar conversions --------------------------------------------------------------------------------
int I(float a) {
    return M::ToInt(a);
}

int I(std::string_view a) {
    int v = 0;
    // v is used only on success, since "12x" leaves 12 in it; the result there is 0, as for
    // overflow.
    return TryParseInt(a, v) ? v : 0;
}

float F(std::string_view a) {
    float v = 0;
    // A text such as "nan" or "inf" parses successfully, so the result can be non-finite.
    return TryParseFloat(a, v) ? v : 0.0f;
}
