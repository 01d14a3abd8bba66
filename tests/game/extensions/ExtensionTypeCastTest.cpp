/*
 * Fixes the rules for converting between vectors, colours, scalars, collections and text. Values
 * are first cast and printed on their own, then printed text is fed back through the parsers to
 * show that both sides agree on a format. The parsers differ in how they fail: vector and
 * component colour texts throw FormatError, while hex colours and scalars fall back to zeros.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/extensions/ExtensionTypeCast.h"
#include "game/toolkit/Col.h"
#include "game/toolkit/V3.h"

namespace {

using eng::Color;
using eng::Vector2;
using eng::Vector2Int;
using eng::Vector3;
using eng::Vector3Int;
using eng::Vector4;

TEST(TypeCast, VectorConversions) {
    EXPECT_EQ(V2I(Vector2{1.7f, -1.7f}), Vector2(1, -1));  // a float vector, truncated
    // Fractions are cut toward zero, so -0.5 becomes 0, where rounding down would give -1.
    EXPECT_EQ(V3I(Vector3{2.9f, -0.5f, 3}), Vector3Int(2, 0, 3));
    EXPECT_EQ(V4(Vector3Int{1, 2, 3}), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Col(Vector4{1, 0, 0, 0.5f}), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(V4(Color{0.1f, 0.2f, 0.3f, 0.4f}), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(V3(Vector2{1, 2}), Vector3(1, 2, 0));
    EXPECT_EQ(V3I(Vector2{-2.5f, 7.9f}), Vector3Int(-2, 7, 0));
    EXPECT_EQ(V2(Vector3Int{4, 5, 6}), Vector2(4, 5));
    EXPECT_EQ(V2I(Vector4{-3.9f, 3.9f, 1, 1}), Vector2Int(-3, 3));
    EXPECT_EQ(V3(Vector4{1, 2, 3, 4}), Vector3(1, 2, 3));
    EXPECT_EQ(V4(Vector2Int{1, 2}), Vector4(1, 2, 0, 0));
    // The function names sit beside the static classes of the same name.
    EXPECT_EQ(V3::Xz(V3(Vector2{1, 2}), 5, 6), Vector3(5, 2, 6));
    EXPECT_EQ(Col::A(Col(Vector4{1, 1, 1, 1}), 0), Color(1, 1, 1, 0));
}

// Floats print with at most seven significant digits, so a third ends after seven 3s and pi rounds
// to 3.141593. The table also brackets the switch to exponent form: 1234567 and 0.0001 stay plain,
// 1e7 and 0.00001 do not.
TEST(TypeCast, TextForms) {
    struct Case {
        float f;
        const char* text;
    } floats[] = {{0.5f, "0.5"},        {1, "1"},          {1.0f / 3, "0.3333333"}, {-2, "-2"},
                  {1234567, "1234567"}, {1e7f, "1E+07"},   {0.0001f, "0.0001"},     {0.00001f, "1E-05"},
                  {12.25f, "12.25"},    {M_PI, "3.141593"}};
    for (const auto& c : floats) EXPECT_EQ(Str(c.f), c.text);
    EXPECT_EQ(Str(std::nanf("")), "NaN");
    EXPECT_EQ(Str(-INFINITY), "-Infinity");
    EXPECT_EQ(Str(Vector3{1, 0.5f, -2}), "(1, 0.5, -2)");
    EXPECT_EQ(Str(Vector2{1.5f, 2}), "(1.5, 2)");
    EXPECT_EQ(Str(Vector2Int{3, -1}), "(3, -1)");
    EXPECT_EQ(Str(Vector3Int{3, -1, 0}), "(3, -1, 0)");
    EXPECT_EQ(Str(Vector4{0, 0, 0, 1}), "(0, 0, 0, 1)");
    // Colours use three fixed decimals per channel, unlike vectors, so finer channel values do not
    // survive the text.
    EXPECT_EQ(Str(Color{1, 0, 0, 1}), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(Str(Color{0.1f, 0.2f, 0.3f, 0.4f}), "RGBA(0.100, 0.200, 0.300, 0.400)");
}

// This form uses as many digits as the float needs, so 1.0000001 keeps its eighth digit, which the
// seven-digit form above would lose. NaN and infinity become "0", so the text is a finite number
// even for them.
TEST(TypeCast, ShortestTextReadsBackAsTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {5.f, "5"},
        {0.25f, "0.25"},
        {0.1f, "0.1"},
        {-1.5f, "-1.5"},
        {1e10f, "1e+10"},
        {1.0000001f, "1.0000001"},
        {0.f, "0"},
        {std::nanf(""), "0"},
        {INFINITY, "0"},
        {16777216.f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const Case& c : cases) {
        std::string text = ShortestStr(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        // Non-finite values are written as "0" and cannot read back as themselves; NaN does not
        // even equal itself.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text;
        }
    }
}

TEST(TypeCast, HexText) {
    EXPECT_EQ(HexStr(Col::red, false, true), "#FF0000");
    EXPECT_EQ(HexStr(Col::red), "#FF0000");
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, written 80 (128), and 0.25 gives
    // 63.75, written 40 (64).
    EXPECT_EQ(HexStr(Color{0, 0.5f, 1, 0.25f}, true, false), "0080FF40");
    EXPECT_EQ(HexStr(Color{2, -1, 0.5f, 1}, true, true), "#FF0080FF");  // clamped
}

TEST(TypeCast, TextFormsParseBack) {
    Vector3 v{1.25f, -0.3333333f, 1e7f};
    EXPECT_EQ(V3(Str(v)), v);
    Vector4 w{0.1f, -2, 3.5e-6f, 100};
    EXPECT_EQ(V4(Str(w)), w);
    EXPECT_EQ(V2I(Str(Vector2Int{-7, 12})), Vector2Int(-7, 12));
    EXPECT_EQ(V3I(Str(Vector3Int{1, -2, 3})), Vector3Int(1, -2, 3));
    Color c = Col(Str(Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(c, Color(0.25f, 0.5f, 0.75f, 1));
    // Hex text holds whole bytes, so the expected channels are written as n / 255: 0.2 becomes 51,
    // or 33 in hex, and returns as 51 / 255.
    EXPECT_EQ(HexCol(HexStr(Color{0.2f, 0.4f, 0.6f, 0.8f}, true, true)),
              Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 204 / 255.0f));
}

TEST(TypeCast, VectorParsersOnGoodTexts) {
    EXPECT_EQ(V2("(1, 2)"), Vector2(1, 2));
    EXPECT_EQ(V2("(1.5, 2)"), Vector2(1.5f, 2));
    EXPECT_EQ(V2("3,4"), Vector2(3, 4));           // parentheses optional
    EXPECT_EQ(V3("(1, 2)"), Vector3(1, 2, 0));     // missing pieces are 0
    EXPECT_EQ(V2("(1, 2, junk)"), Vector2(1, 2));  // extra pieces are ignored
    EXPECT_EQ(V4("( 1 ,2,3, 4 )"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(V3("(-1e2, +0.5, .25)"), Vector3(-100, 0.5f, 0.25f));
    EXPECT_EQ(V2I("(3, -1)"), Vector2Int(3, -1));
    EXPECT_EQ(V3I("( 7 , 8 , 9 )"), Vector3Int(7, 8, 9));
}

TEST(TypeCast, VectorParsersOnBadTexts) {
    // Absent trailing pieces count as 0, but a piece that is present and empty is an error, and so
    // is an empty text. A number must use up its whole piece, which rules out "1.2.3" and "0x10".
    const char* badFloats[] = {"",          "()",         "(1, , 2)", "(a, 2)",  "(1, 2",
                               "(0x10, 1)", "(1.2.3, 0)", "(1e, 0)",  "(--1, 0)"};
    for (const char* t : badFloats) EXPECT_THROW(V3(t), FormatError) << t;
    EXPECT_THROW(V4(" (1, 2, 3, 4)"), FormatError);  // not starting with "(": the bracket stays in the piece
    EXPECT_THROW(V2("(1, 2"), FormatError);
    // Integer pieces are not truncated from fractions, although casting a float vector does that.
    // 99999999999 is refused because it does not fit a 32-bit int.
    const char* badInts[] = {"(1.5, 2)", "(1, x)", "(99999999999, 1)", "(+-1, 0)", ""};
    for (const char* t : badInts) EXPECT_THROW(V2I(t), FormatError) << t;
    try {
        V2("(1, oops)");
        // Reached only if the parser returned without throwing.
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("oops"), std::string::npos);  // says which piece failed
    }
}

TEST(TypeCast, ColourParsers) {
    Color c = Col("RGBA(0.100, 0.200, 0.300, 0.400)");
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    EXPECT_EQ(Col("0.1, 0.2, 0.3"), Color(0.1f, 0.2f, 0.3f, 0));  // missing alpha: transparent
    EXPECT_THROW(Col("RGBA(0.1, x, 0, 1)"), FormatError);
    EXPECT_THROW(Col(""), FormatError);
    // Six digits mean an opaque colour, whereas a missing alpha in the component form above means
    // transparent.
    EXPECT_EQ(HexCol("ff0000"), Color(1, 0, 0, 1));
    EXPECT_EQ(HexCol("#00FF00"), Color(0, 1, 0, 1));
    EXPECT_EQ(HexCol("#0000ff80"), Color(0, 0, 1, 128 / 255.0f));
    const char* bad[] = {"", "red", "#fff", "12345", "#12345G", "ff00001", "xx ff0000", "#ff0000 "};
    // Bad hex text yields transparent black instead of an exception. Only six or eight digits with
    // an optional "#" pass here, so the short "#fff" and a trailing space both fail.
    for (const char* t : bad) EXPECT_EQ(HexCol(t), Color(0, 0, 0, 0)) << t;
}

TEST(TypeCast, Scalars) {
    // Zero counts as positive, so a caller does not get 0 back for it.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(0.0f), 1);
    EXPECT_EQ(Sign(-0.1f), -1);
    EXPECT_EQ(Sign(-3), -1);
    EXPECT_EQ(Sign(true), 1);
    EXPECT_EQ(Sign(false), -1);
    EXPECT_EQ(I(true), 1);
    EXPECT_EQ(F(false), 0.0f);
    EXPECT_EQ(I(-2.9f), -2);
    // Too large a float stops at the largest int; a plain cast would be undefined behaviour.
    EXPECT_EQ(I(1e20f), 2147483647);
    EXPECT_EQ(F(7), 7.0f);
    EXPECT_EQ(I("12"), 12);  // a text, never a pointer turned into a bool
    EXPECT_EQ(I(" -4 "), -4);
    // Text that is not entirely an int gives 0, not its leading part, so a result of 0 may also
    // mean bad input.
    EXPECT_EQ(I("1.5"), 0);
    EXPECT_EQ(I("x"), 0);
    EXPECT_EQ(I("99999999999"), 0);
    EXPECT_EQ(F("2.5"), 2.5f);
    EXPECT_EQ(F("-1e3"), -1000.0f);
    EXPECT_EQ(F("2,5"), 0.0f);
    EXPECT_EQ(F(""), 0.0f);
}

TEST(TypeCast, Collections) {
    int arr[] = {1, 2, 3};
    EXPECT_EQ(Str(arr), "1, 2, 3");
    EXPECT_EQ(Str(arr, ""), "123");
    EXPECT_EQ(Str(std::vector<int>{}), "");
    EXPECT_EQ(Str(std::vector<float>{0.5f, 2}), "0.5, 2");
    EXPECT_EQ(Str(std::vector<std::string>{"a", "b"}, "-"), "a-b");
    EXPECT_EQ(Str(std::vector<Vector2>{{1, 2}, {3, 4}}, "; "), "(1, 2); (3, 4)");
    EXPECT_EQ(Lis(arr), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Lis(std::array<int, 2>{4, 5}), (std::vector<int>{4, 5}));
    std::vector<int> list{7, 8};
    std::vector<int> copy = Arr(list);
    copy.push_back(9);
    EXPECT_EQ(list.size(), 2u);  // a new array
}

}  // namespace
