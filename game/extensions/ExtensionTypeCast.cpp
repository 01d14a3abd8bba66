#include "game/extensions/ExtensionTypeCast.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

std::string Join(const float* v, int n) {
    std::string s = "(";
    for (int i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += ExtensionTypeCast::Str(v[i]);
    }
    return s + ")";
}

std::string JoinInts(const int* v, int n) {
    std::string s = "(";
    for (int i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += std::to_string(v[i]);
    }
    return s + ")";
}

std::string StripBrackets(const std::string& text, const std::string& open) {
    if (text.size() >= open.size() + 1 && text.compare(0, open.size(), open) == 0 && text.back() == ')')
        return text.substr(open.size(), text.size() - open.size() - 1);
    return text;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return pieces;
}

bool OnlySpace(const char* p) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return *p == 0;
}

// Surrounding white space is allowed; anything else that is not a number is a format error.
float ParseFloat(const std::string& piece) {
    const char* s = piece.c_str();
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s, &end);
    if (end == s || !OnlySpace(end) || OnlySpace(s))
        throw std::invalid_argument("not a number: '" + piece + "'");
    return v;
}

int ParseInt(const std::string& piece) {
    const char* s = piece.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (end == s || !OnlySpace(end) || OnlySpace(s))
        throw std::invalid_argument("not an integer: '" + piece + "'");
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        throw std::out_of_range("integer out of range: '" + piece + "'");
    return int(v);
}

template <int N>
void ParseFloats(const std::string& body, float (&out)[N]) {
    std::vector<std::string> pieces = Split(body);
    for (int i = 0; i < N; ++i) out[i] = i < int(pieces.size()) ? ParseFloat(pieces[size_t(i)]) : 0;
}

template <int N>
void ParseInts(const std::string& body, int (&out)[N]) {
    std::vector<std::string> pieces = Split(body);
    for (int i = 0; i < N; ++i) out[i] = i < int(pieces.size()) ? ParseInt(pieces[size_t(i)]) : 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Byte(float channel) {
    return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string ExtensionTypeCast::Str(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}
std::string ExtensionTypeCast::Str(int v) {
    return std::to_string(v);
}
std::string ExtensionTypeCast::Str(eng::Vector2 v) {
    float f[] = {v.x, v.y};
    return Join(f, 2);
}
std::string ExtensionTypeCast::Str(eng::Vector2Int v) {
    int i[] = {v.x, v.y};
    return JoinInts(i, 2);
}
std::string ExtensionTypeCast::Str(eng::Vector3 v) {
    float f[] = {v.x, v.y, v.z};
    return Join(f, 3);
}
std::string ExtensionTypeCast::Str(eng::Vector3Int v) {
    int i[] = {v.x, v.y, v.z};
    return JoinInts(i, 3);
}
std::string ExtensionTypeCast::Str(eng::Vector4 v) {
    float f[] = {v.x, v.y, v.z, v.w};
    return Join(f, 4);
}
std::string ExtensionTypeCast::Str(eng::Color c) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", double(c.r), double(c.g), double(c.b),
                  double(c.a));
    return buf;
}

std::string ExtensionTypeCast::HexStr(eng::Color c, bool isA, bool isSharp) {
    char buf[16];
    if (isA)
        std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    else
        std::snprintf(buf, sizeof buf, "%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return (isSharp ? "#" : "") + std::string(buf);
}

eng::Vector2 ExtensionTypeCast::V2(const std::string& text) {
    float f[2];
    ParseFloats(StripBrackets(text, "("), f);
    return {f[0], f[1]};
}
eng::Vector2Int ExtensionTypeCast::V2I(const std::string& text) {
    int i[2];
    ParseInts(StripBrackets(text, "("), i);
    return {i[0], i[1]};
}
eng::Vector3 ExtensionTypeCast::V3(const std::string& text) {
    float f[3];
    ParseFloats(StripBrackets(text, "("), f);
    return {f[0], f[1], f[2]};
}
eng::Vector3Int ExtensionTypeCast::V3I(const std::string& text) {
    int i[3];
    ParseInts(StripBrackets(text, "("), i);
    return {i[0], i[1], i[2]};
}
eng::Vector4 ExtensionTypeCast::V4(const std::string& text) {
    float f[4];
    ParseFloats(StripBrackets(text, "("), f);
    return {f[0], f[1], f[2], f[3]};
}
eng::Color ExtensionTypeCast::Col(const std::string& text) {
    float f[4];
    ParseFloats(StripBrackets(text, "RGBA("), f);
    return {f[0], f[1], f[2], f[3]};
}

eng::Color ExtensionTypeCast::HexCol(const std::string& text) {
    static const std::regex pattern("#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))");
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (!std::regex_search(upper, pattern)) return eng::Color::clear();
    std::string html = text.starts_with('#') ? text : "#" + text;
    const size_t digits = html.size() - 1;
    if (digits != 6 && digits != 8) return eng::Color::clear();
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < digits / 2; ++i) {
        int hi = HexDigit(html[1 + 2 * i]), lo = HexDigit(html[2 + 2 * i]);
        if (hi < 0 || lo < 0) return eng::Color::clear();
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}
