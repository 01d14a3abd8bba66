#pragma once
// ExtensionTypeCast — conversions between the value types, their text forms and number parsing, as free
// functions taking the converted value first (V3(v2), Str(colour), V2("(1, 2)") …), plus the struct
// ExtensionTypeCast that offers the same text forms and parsers as static members (the preference store
// calls them as ExtensionTypeCast::Str / ExtensionTypeCast::V2).
//
// Sections:
//   1. Vector and colour conversions (float components become ints by truncation towards zero,
//      components the target lacks are dropped, missing ones become 0)
//   2. Text forms: Str of numbers, vectors and colours; HexStr
//   3. Parsers: V2, V2I, V3, V3I, V4, Col, HexCol taking text (throw FormatError on a bad number)
//   4. Scalar conversions: Sign, I, F
//   5. Collections: Lis, Arr, Str of arrays and lists
//   6. The ExtensionTypeCast struct (static forms of sections 2 and 3)
//
// These functions share their names with the static classes V2, V3, Col … on purpose: a function
// and a class of the same name may live side by side, and V3::Xz(...) still names the class.
// The record conversion ExtensionTypeCast.Tf(transform, spc) is the Tf constructor from a transform.
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "game/extensions/FormatError.h"

// ---- 1. Vector and colour conversions --------------------------------------------------------------
/// (x, y) with both components truncated towards zero, still a float vector.
eng::Vector2 V2I(eng::Vector2 a);
/// (x, y, 0).
eng::Vector3 V3(eng::Vector2 a);
/// (trunc x, trunc y, 0).
eng::Vector3Int V3I(eng::Vector2 a);
/// (x, y, 0, 0).
eng::Vector4 V4(eng::Vector2 a);

/// (x, y) as floats.
eng::Vector2 V2(eng::Vector2Int a);
/// (x, y, 0) as floats.
eng::Vector3 V3(eng::Vector2Int a);
/// (x, y, 0).
eng::Vector3Int V3I(eng::Vector2Int a);
/// (x, y, 0, 0) as floats.
eng::Vector4 V4(eng::Vector2Int a);

/// (x, y).
eng::Vector2 V2(eng::Vector3 a);
/// (trunc x, trunc y).
eng::Vector2Int V2I(eng::Vector3 a);
/// Each component truncated towards zero.
eng::Vector3Int V3I(eng::Vector3 a);
/// (x, y, z, 0).
eng::Vector4 V4(eng::Vector3 a);

/// (x, y) as floats.
eng::Vector2 V2(eng::Vector3Int a);
/// (x, y).
eng::Vector2Int V2I(eng::Vector3Int a);
/// (x, y, z) as floats.
eng::Vector3 V3(eng::Vector3Int a);
/// (x, y, z, 0) as floats.
eng::Vector4 V4(eng::Vector3Int a);

/// (x, y).
eng::Vector2 V2(eng::Vector4 a);
/// (trunc x, trunc y).
eng::Vector2Int V2I(eng::Vector4 a);
/// (x, y, z).
eng::Vector3 V3(eng::Vector4 a);
/// (trunc x, trunc y, trunc z).
eng::Vector3Int V3I(eng::Vector4 a);
/// The colour (r, g, b, a) = (x, y, z, w).
eng::Color Col(eng::Vector4 a);

/// (r, g, b, a).
eng::Vector4 V4(eng::Color a);

// ---- 2. Text forms ---------------------------------------------------------------------------------------
/// Decimal text of an int.
std::string Str(int a);
/// General decimal text of a float: at most seven significant digits, no trailing zeros, a point as
/// decimal separator (0.5, 1, 0.3333333, 1E+07, 1E-05, NaN, Infinity, -Infinity).
std::string Str(float a);
/// The shortest decimal text that reads back as the same float ("5", "0.25", "1e+10"); "0" for NaN
/// and the infinities. For files read by other tools, where Str's seven digits could lose a bit.
std::string ShortestStr(float a);
/// "(x, y)" with each component in the general float form.
std::string Str(eng::Vector2 a);
/// "(x, y)" with decimal integers.
std::string Str(eng::Vector2Int a);
/// "(x, y, z)" with each component in the general float form, e.g. (1, 0.5, -2).
std::string Str(eng::Vector3 a);
/// "(x, y, z)" with decimal integers.
std::string Str(eng::Vector3Int a);
/// "(x, y, z, w)" with each component in the general float form.
std::string Str(eng::Vector4 a);
/// "RGBA(r, g, b, a)" with exactly three decimals per channel, e.g. RGBA(1.000, 0.000, 0.000, 1.000).
std::string Str(eng::Color a);
/// Two upper-case hex digits per channel (clamped to 0..1, times 255, rounded half to even) in the order
/// R, G, B and, when isA, A; prefixed with "#" when isSharp. Opaque red gives #FF0000.
std::string HexStr(eng::Color c, bool isA = false, bool isSharp = true);

// ---- 3. Parsers ----------------------------------------------------------------------------------------
// Vector texts: an enclosing "(" … ")" is dropped, the rest split at every ","; pieces fill x, y, z, w in
// order, missing ones are 0, extra ones are ignored. Each piece may have white space around it.
/// A 2D float vector from its text; throws FormatError when a used piece is not a number.
eng::Vector2 V2(std::string_view text);
/// A 2D int vector from its text; throws FormatError when a used piece is not an integer.
eng::Vector2Int V2I(std::string_view text);
/// A 3D float vector from its text; throws FormatError when a used piece is not a number.
eng::Vector3 V3(std::string_view text);
/// A 3D int vector from its text; throws FormatError when a used piece is not an integer.
eng::Vector3Int V3I(std::string_view text);
/// A 4D float vector from its text; throws FormatError when a used piece is not a number.
eng::Vector4 V4(std::string_view text);
/// A colour from "RGBA(r, g, b, a)" or bare "r, g, b, a" (missing channels 0, so three numbers give a
/// fully transparent colour); throws FormatError when a used piece is not a number.
eng::Color Col(std::string_view text);
/// The same parsers without exceptions (the web build catches none): nullopt, with why set to the
/// FormatError's text, where those throw.
std::optional<eng::Vector2> TryV2(std::string_view text, std::string* why = nullptr);
std::optional<eng::Vector2Int> TryV2I(std::string_view text, std::string* why = nullptr);
std::optional<eng::Vector3> TryV3(std::string_view text, std::string* why = nullptr);
std::optional<eng::Vector3Int> TryV3I(std::string_view text, std::string* why = nullptr);
std::optional<eng::Vector4> TryV4(std::string_view text, std::string* why = nullptr);
std::optional<eng::Color> TryCol(std::string_view text, std::string* why = nullptr);
/// A colour from a text holding six or eight hex digits (#RRGGBB or #RRGGBBAA, "#" optional); any text
/// that does not parse gives transparent black (0, 0, 0, 0). Never throws.
eng::Color HexCol(std::string_view text);

// ---- 4. Scalar conversions -----------------------------------------------------------------------------
// The bool forms are templates that accept exactly bool, so that a pointer or a number never silently
// becomes a bool.
/// 1 for true, −1 for false.
template <std::same_as<bool> B>
int Sign(B a) {
    return a ? 1 : -1;
}
/// 1 for true, 0 for false.
template <std::same_as<bool> B>
int I(B a) {
    return a ? 1 : 0;
}
/// 1.0 for true, 0.0 for false.
template <std::same_as<bool> B>
float F(B a) {
    return a ? 1.0f : 0.0f;
}
/// −1 when a < 0, else 1 (so 0 gives 1).
inline int Sign(int a) {
    return a < 0 ? -1 : 1;
}
/// a as float.
inline float F(int a) {
    return static_cast<float>(a);
}
/// 1 when a ≥ 0, else −1.
inline int Sign(float a) {
    return a >= 0 ? 1 : -1;
}
/// a truncated towards zero (saturating at the int range; NaN gives 0).
int I(float a);
/// The decimal integer in a (white space around it allowed), or 0 when a does not parse or overflows.
int I(std::string_view a);
/// The decimal number in a (point as separator, white space around it allowed), or 0 when it does not parse.
float F(std::string_view a);

// ---- 5. Collections
// ----------------------------------------------------------------------------------------
/// A new list with the array's elements in order.
template <class T, std::size_t N>
std::vector<T> Lis(const T (&a)[N]) {
    return std::vector<T>(a, a + N);
}
/// A new list with the array's elements in order.
template <class T, std::size_t N>
std::vector<T> Lis(const std::array<T, N>& a) {
    return std::vector<T>(a.begin(), a.end());
}
/// A new array (here a vector) with the list's elements in order.
template <class T>
std::vector<T> Arr(const std::vector<T>& a) {
    return a;
}

namespace toolkit_detail {
/// The text form of one element: numbers in their general form, texts as they are, others by Str.
template <class T>
std::string ElementText(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return v ? "True" : "False";
    else if constexpr (std::is_floating_point_v<T>)
        return Str(static_cast<float>(v));
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(v);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(v));
    else
        return Str(v);
}
template <class T>
std::string Join(std::span<const T> a, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i) out += separator;
        out += ElementText(a[i]);
    }
    return out;
}
}  // namespace toolkit_detail

/// The elements' text forms joined with separator (empty text for an empty list).
template <class T>
std::string Str(const std::vector<T>& a, std::string_view separator = ", ") {
    return toolkit_detail::Join(std::span<const T>(a), separator);
}
/// The elements' text forms joined with separator (empty text for an empty array).
template <class T, std::size_t N>
std::string Str(const std::array<T, N>& a, std::string_view separator = ", ") {
    return toolkit_detail::Join(std::span<const T>(a), separator);
}
/// The elements' text forms joined with separator. (Character arrays are texts, not collections.)
template <class T, std::size_t N>
requires(!std::is_same_v<std::remove_cv_t<T>, char>) std::string
    Str(const T (&a)[N], std::string_view separator = ", ") {
    return toolkit_detail::Join(std::span<const T>(a, N), separator);
}

// ---- 6. The ExtensionTypeCast struct ---------------------------------------------------------------------
/// The text forms and parsers above as static members, for callers that name the family explicitly
/// (ExtensionTypeCast::Str(v), ExtensionTypeCast::V3(text)).
struct ExtensionTypeCast {
    /// General decimal text of a float (see ::Str(float)).
    static std::string Str(float v) { return ::Str(v); }
    /// Decimal text of an int.
    static std::string Str(int v) { return ::Str(v); }
    /// "(x, y)".
    static std::string Str(eng::Vector2 v) { return ::Str(v); }
    /// "(x, y)" with integers.
    static std::string Str(eng::Vector2Int v) { return ::Str(v); }
    /// "(x, y, z)".
    static std::string Str(eng::Vector3 v) { return ::Str(v); }
    /// "(x, y, z)" with integers.
    static std::string Str(eng::Vector3Int v) { return ::Str(v); }
    /// "(x, y, z, w)".
    static std::string Str(eng::Vector4 v) { return ::Str(v); }
    /// "RGBA(r, g, b, a)" with three decimals per channel.
    static std::string Str(eng::Color c) { return ::Str(c); }
    /// Hex text of a colour (see ::HexStr).
    static std::string HexStr(eng::Color c, bool isA = false, bool isSharp = true) {
        return ::HexStr(c, isA, isSharp);
    }
    /// 2D float vector from text; throws FormatError.
    static eng::Vector2 V2(std::string_view text) { return ::V2(text); }
    /// 2D int vector from text; throws FormatError.
    static eng::Vector2Int V2I(std::string_view text) { return ::V2I(text); }
    /// 3D float vector from text; throws FormatError.
    static eng::Vector3 V3(std::string_view text) { return ::V3(text); }
    /// 3D int vector from text; throws FormatError.
    static eng::Vector3Int V3I(std::string_view text) { return ::V3I(text); }
    /// 4D float vector from text; throws FormatError.
    static eng::Vector4 V4(std::string_view text) { return ::V4(text); }
    /// Colour from "RGBA(…)" text; throws FormatError.
    static eng::Color Col(std::string_view text) { return ::Col(text); }
    /// Colour from hex text; transparent black when it does not parse.
    static eng::Color HexCol(std::string_view text) { return ::HexCol(text); }
};
