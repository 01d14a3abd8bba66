/*
 * Offers colour constants and small functions that are called without an object. Apart from the
 * two defaults functions, these take the colour by value and hand back a new one. H, S and V are
 * overloaded: with a colour alone they read a component, with a number as well they return a
 * changed copy. The changing forms and Dh, Ds and Dv all forward to Hsva and pass -1 for what is
 * to be kept, so a negative number there means "keep", not a value. The palette is built at
 * compile time, and its black is the fallback of DefBlack.
 */
#pragma once
// Col — the toolkit's colours: a palette of named colours and short functions that copy a colour with one
// component replaced, read and change hue, saturation and value, and fill in defaults.
//
// Sections:
//   1. Palette (clear, then the web's 148 named colours from their 8-bit sRGB triples, no gamma)
//   2. Component replacement
//   3. Hue, saturation, value (each 0..1; hue is the fraction of the colour circle: 0 red, 1/3 green)
//   4. Defaults
//
// Colours are never modified except by Def and DefBlack, which take theirs by reference.
#include "engine/math/Color.h"

/// Colour helpers (a static class).
struct Col {
    using T = eng::Color;
    // ---- 1. Palette --------------------------------------------------------------------------------
    static constexpr eng::Color clear{0, 0, 0, 0};                                       ///< (0, 0, 0, 0)
    // The f in 255.0f makes this a float division: 240 / 255.0f is about 0.941, where integer
    // division would give 0.
    static constexpr eng::Color aliceBlue{240 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1};  ///< (240, 248, 255)
    // Alpha is 1 here and in the rest of the palette below; a see-through variant comes from A, as
    // in A(antiqueWhite, 0.5f).
    static constexpr eng::Color antiqueWhite{250 / 255.0f, 235 / 255.0f, 215 / 255.0f,
                                             1};                                          ///< (250, 235, 215)
    // Same value as cyan, so a change to one has to be made to the other.
    static constexpr eng::Color aqua{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1};          ///< (0, 255, 255)
    // 127 / 255 is about 0.498, just under one half, which gives a saturation of 0.502.
    static constexpr eng::Color aquamarine{127 / 255.0f, 255 / 255.0f, 212 / 255.0f, 1};  ///< (127, 255, 212)
    // Has cyan's hue, 1/2, but a saturation of only 15/255, about 0.059, so it is nearly white.
    static constexpr eng::Color azure{240 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1};       ///< (240, 255, 255)
    // Equal red and green put the hue at 1/6, as for yellow; the saturation is 25/245, about 0.10.
    static constexpr eng::Color beige{245 / 255.0f, 245 / 255.0f, 220 / 255.0f, 1};       ///< (245, 245, 220)
    static constexpr eng::Color bisque{255 / 255.0f, 228 / 255.0f, 196 / 255.0f, 1};      ///< (255, 228, 196)
    // Its alpha of 1 is what separates it from clear: Def replaces clear but leaves black as it
    // is.
    static constexpr eng::Color black{0 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1};             ///< (0, 0, 0)
    static constexpr eng::Color blanchedAlmond{255 / 255.0f, 235 / 255.0f, 205 / 255.0f,
                                               1};                                       ///< (255, 235, 205)
    // Hue 2/3 with full saturation and value; navy, darkBlue and mediumBlue share the hue and
    // differ in value alone.
    static constexpr eng::Color blue{0 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1};           ///< (0, 0, 255)
    // The hue is (4 + 95/183) / 6, about 0.753, a little past blue's 2/3 on the way to magenta.
    static constexpr eng::Color blueViolet{138 / 255.0f, 43 / 255.0f, 226 / 255.0f, 1};  ///< (138, 43, 226)
    // Green equals blue, so the hue is exactly red's 0; the value of 165/255, about 0.647, makes
    // it dark.
    static constexpr eng::Color brown{165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1};        ///< (165, 42, 42)
    static constexpr eng::Color burlyWood{222 / 255.0f, 184 / 255.0f, 135 / 255.0f, 1};  ///< (222, 184, 135)
    static constexpr eng::Color cadetBlue{95 / 255.0f, 158 / 255.0f, 160 / 255.0f, 1};   ///< (95, 158, 160)
    // Its hue is about 0.250, a quarter of the circle, between yellow at 1/6 and lime at 1/3.
    static constexpr eng::Color chartreuse{127 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1};   ///< (127, 255, 0)
    static constexpr eng::Color chocolate{210 / 255.0f, 105 / 255.0f, 30 / 255.0f, 1};   ///< (210, 105, 30)
    static constexpr eng::Color coral{255 / 255.0f, 127 / 255.0f, 80 / 255.0f, 1};       ///< (255, 127, 80)
    static constexpr eng::Color cornflowerBlue{100 / 255.0f, 149 / 255.0f, 237 / 255.0f,
                                               1};                                      ///< (100, 149, 237)
    static constexpr eng::Color cornsilk{255 / 255.0f, 248 / 255.0f, 220 / 255.0f, 1};  ///< (255, 248, 220)
    // Blue exceeds green, which puts the hue just below the end of the circle, at about 0.967. Dh
    // with 0.05 therefore stops at 1 when clamping but reaches about 0.017 with isRep.
    static constexpr eng::Color crimson{220 / 255.0f, 20 / 255.0f, 60 / 255.0f, 1};     ///< (220, 20, 60)
    // The second name for aqua; code that compares colours cannot tell the two apart.
    static constexpr eng::Color cyan{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1};        ///< (0, 255, 255)
    // Value 139/255, about 0.545, so slightly brighter than navy at 0.502.
    static constexpr eng::Color darkBlue{0 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1};      ///< (0, 0, 139)
    // Cyan's hue and saturation at a value of 0.545, brighter than teal at 0.502.
    static constexpr eng::Color darkCyan{0 / 255.0f, 139 / 255.0f, 139 / 255.0f, 1};    ///< (0, 139, 139)
    static constexpr eng::Color darkGoldenRod{184 / 255.0f, 134 / 255.0f, 11 / 255.0f,
                                              1};                                        ///< (184, 134, 11)
    // At about 0.663 this is lighter than gray, which is 0.502, in spite of its name. The neutral
    // greys run dimGray, gray, darkGray, silver, lightGray, gainsboro, whiteSmoke from dark to
    // light.
    static constexpr eng::Color darkGray{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1};   ///< (169, 169, 169)
    // Second spelling of darkGray; the pair has to stay equal.
    static constexpr eng::Color darkGrey{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1};   ///< (169, 169, 169)
    // Value 100/255, about 0.392, against 0.502 for green, with the same hue of 1/3.
    static constexpr eng::Color darkGreen{0 / 255.0f, 100 / 255.0f, 0 / 255.0f, 1};      ///< (0, 100, 0)
    static constexpr eng::Color darkKhaki{189 / 255.0f, 183 / 255.0f, 107 / 255.0f, 1};  ///< (189, 183, 107)
    // Magenta's hue, 5/6, at a value of 0.545.
    static constexpr eng::Color darkMagenta{139 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1};  ///< (139, 0, 139)
    static constexpr eng::Color darkOliveGreen{85 / 255.0f, 107 / 255.0f, 47 / 255.0f, 1};  ///< (85, 107, 47)
    // Less green than orange, 140 against 165, which moves the hue from about 0.108 to 0.092,
    // nearer to red.
    static constexpr eng::Color darkOrange{255 / 255.0f, 140 / 255.0f, 0 / 255.0f, 1};      ///< (255, 140, 0)
    static constexpr eng::Color darkOrchid{153 / 255.0f, 50 / 255.0f, 204 / 255.0f, 1};   ///< (153, 50, 204)
    // Value about 0.545, so brighter than maroon, which has the same hue and saturation at 0.502.
    static constexpr eng::Color darkRed{139 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1};         ///< (139, 0, 0)
    static constexpr eng::Color darkSalmon{233 / 255.0f, 150 / 255.0f, 122 / 255.0f, 1};  ///< (233, 150, 122)
    // Equal red and blue keep the hue at exactly 1/3; the saturation is only 45/188, about 0.24.
    static constexpr eng::Color darkSeaGreen{143 / 255.0f, 188 / 255.0f, 143 / 255.0f,
                                             1};  ///< (143, 188, 143)
    // Shares a hue of about 0.690 with slateBlue and mediumSlateBlue.
    static constexpr eng::Color darkSlateBlue{72 / 255.0f, 61 / 255.0f, 139 / 255.0f, 1};  ///< (72, 61, 139)
    // Not a neutral grey: the hue is 1/2 and the saturation 32/79, about 0.41, so a change of hue
    // is visible on it.
    static constexpr eng::Color darkSlateGray{47 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1};   ///< (47, 79, 79)
    // Second spelling of darkSlateGray, with the same three channels.
    static constexpr eng::Color darkSlateGrey{47 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1};   ///< (47, 79, 79)
    static constexpr eng::Color darkTurquoise{0 / 255.0f, 206 / 255.0f, 209 / 255.0f, 1};  ///< (0, 206, 209)
    static constexpr eng::Color darkViolet{148 / 255.0f, 0 / 255.0f, 211 / 255.0f, 1};     ///< (148, 0, 211)
    static constexpr eng::Color deepPink{255 / 255.0f, 20 / 255.0f, 147 / 255.0f, 1};      ///< (255, 20, 147)
    // With red at 0 the saturation is 1; the hue is about 0.542, just past cyan.
    static constexpr eng::Color deepSkyBlue{0 / 255.0f, 191 / 255.0f, 255 / 255.0f, 1};    ///< (0, 191, 255)
    // Neutral, at 105/255, about 0.412, and darker than gray.
    static constexpr eng::Color dimGray{105 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1};    ///< (105, 105, 105)
    // Second spelling of dimGray, kept equal to it.
    static constexpr eng::Color dimGrey{105 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1};    ///< (105, 105, 105)
    static constexpr eng::Color dodgerBlue{30 / 255.0f, 144 / 255.0f, 255 / 255.0f, 1};  ///< (30, 144, 255)
    // Green equals blue, so the hue is 0; the saturation is 144/178, about 0.81.
    static constexpr eng::Color fireBrick{178 / 255.0f, 34 / 255.0f, 34 / 255.0f, 1};    ///< (178, 34, 34)
    static constexpr eng::Color floralWhite{255 / 255.0f, 250 / 255.0f, 240 / 255.0f,
                                            1};                                           ///< (255, 250, 240)
    // Hue 1/3 with a saturation of 105/139, about 0.76, at the same value as darkBlue, 0.545.
    static constexpr eng::Color forestGreen{34 / 255.0f, 139 / 255.0f, 34 / 255.0f, 1};   ///< (34, 139, 34)
    // Same value as magenta, so the two have to change together.
    static constexpr eng::Color fuchsia{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1};       ///< (255, 0, 255)
    static constexpr eng::Color gainsboro{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1};   ///< (220, 220, 220)
    // The saturation is 7/255, about 0.027, with blue's hue of 2/3.
    static constexpr eng::Color ghostWhite{248 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1};  ///< (248, 248, 255)
    // The hue is 215/255 divided by 6, about 0.141, between orange and yellow.
    static constexpr eng::Color gold{255 / 255.0f, 215 / 255.0f, 0 / 255.0f, 1};          ///< (255, 215, 0)
    static constexpr eng::Color goldenRod{218 / 255.0f, 165 / 255.0f, 32 / 255.0f, 1};    ///< (218, 165, 32)
    // 128 / 255 is about 0.502. No 8-bit channel gives exactly 0.5, so a comparison with 0.5 fails
    // here.
    static constexpr eng::Color gray{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};        ///< (128, 128, 128)
    // Second spelling of gray; both have to keep the same channels.
    static constexpr eng::Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};        ///< (128, 128, 128)
    // Half-bright, at 0.502, and not the full green channel; that one is lime.
    static constexpr eng::Color green{0 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1};           ///< (0, 128, 0)
    static constexpr eng::Color greenYellow{173 / 255.0f, 255 / 255.0f, 47 / 255.0f, 1};  ///< (173, 255, 47)
    // Lime's hue at a saturation of 15/255, about 0.059, the same faint tint that azure has of
    // cyan.
    static constexpr eng::Color honeyDew{240 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1};    ///< (240, 255, 240)
    static constexpr eng::Color hotPink{255 / 255.0f, 105 / 255.0f, 180 / 255.0f, 1};     ///< (255, 105, 180)
    // Hue 0 again, from equal green and blue, with a saturation of 113/205, about 0.55.
    static constexpr eng::Color indianRed{205 / 255.0f, 92 / 255.0f, 92 / 255.0f, 1};     ///< (205, 92, 92)
    // With green at 0 the saturation is 1; the hue is about 0.763 and the value about 0.510.
    static constexpr eng::Color indigo{75 / 255.0f, 0 / 255.0f, 130 / 255.0f, 1};         ///< (75, 0, 130)
    // Yellow's hue of 1/6 at a saturation of about 0.059.
    static constexpr eng::Color ivory{255 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1};       ///< (255, 255, 240)
    static constexpr eng::Color khaki{240 / 255.0f, 230 / 255.0f, 140 / 255.0f, 1};       ///< (240, 230, 140)
    // Blue's hue of 2/3 at a saturation of 20/250, 0.08.
    static constexpr eng::Color lavender{230 / 255.0f, 230 / 255.0f, 250 / 255.0f, 1};    ///< (230, 230, 250)
    static constexpr eng::Color lavenderBlush{255 / 255.0f, 240 / 255.0f, 245 / 255.0f,
                                              1};                                      ///< (255, 240, 245)
    // The hue is about 0.251, almost that of chartreuse; the value of 252/255 is slightly lower.
    static constexpr eng::Color lawnGreen{124 / 255.0f, 252 / 255.0f, 0 / 255.0f, 1};  ///< (124, 252, 0)
    static constexpr eng::Color lemonChiffon{255 / 255.0f, 250 / 255.0f, 205 / 255.0f,
                                             1};                                          ///< (255, 250, 205)
    static constexpr eng::Color lightBlue{173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1};   ///< (173, 216, 230)
    // Equal green and blue give hue 0; the saturation is 112/240, about 0.47.
    static constexpr eng::Color lightCoral{240 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};  ///< (240, 128, 128)
    // Cyan's hue at a saturation of 31/255, about 0.12.
    static constexpr eng::Color lightCyan{224 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1};   ///< (224, 255, 255)
    static constexpr eng::Color lightGoldenRodYellow{250 / 255.0f, 250 / 255.0f, 210 / 255.0f,
                                                     1};                                  ///< (250, 250, 210)
    // Neutral, at 211/255, about 0.827, between silver and gainsboro.
    static constexpr eng::Color lightGray{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1};   ///< (211, 211, 211)
    // Second spelling of lightGray and equal to it.
    static constexpr eng::Color lightGrey{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1};   ///< (211, 211, 211)
    // Hue 1/3, with a saturation of 94/238, about 0.39.
    static constexpr eng::Color lightGreen{144 / 255.0f, 238 / 255.0f, 144 / 255.0f, 1};  ///< (144, 238, 144)
    static constexpr eng::Color lightPink{255 / 255.0f, 182 / 255.0f, 193 / 255.0f, 1};   ///< (255, 182, 193)
    static constexpr eng::Color lightSalmon{255 / 255.0f, 160 / 255.0f, 122 / 255.0f,
                                            1};  ///< (255, 160, 122)
    static constexpr eng::Color lightSeaGreen{32 / 255.0f, 178 / 255.0f, 170 / 255.0f,
                                              1};  ///< (32, 178, 170)
    static constexpr eng::Color lightSkyBlue{135 / 255.0f, 206 / 255.0f, 250 / 255.0f,
                                             1};  ///< (135, 206, 250)
    // Has the hue, about 0.583, and the saturation, 2/9, of slateGray; the value alone differs,
    // 0.6 against about 0.565.
    static constexpr eng::Color lightSlateGray{119 / 255.0f, 136 / 255.0f, 153 / 255.0f,
                                               1};  ///< (119, 136, 153)
    // Second spelling of lightSlateGray, with the same channels.
    static constexpr eng::Color lightSlateGrey{119 / 255.0f, 136 / 255.0f, 153 / 255.0f,
                                               1};  ///< (119, 136, 153)
    static constexpr eng::Color lightSteelBlue{176 / 255.0f, 196 / 255.0f, 222 / 255.0f,
                                               1};  ///< (176, 196, 222)
    static constexpr eng::Color lightYellow{255 / 255.0f, 255 / 255.0f, 224 / 255.0f,
                                            1};                                        ///< (255, 255, 224)
    // The full green of the colour circle: hue 1/3, saturation 1, value 1. Code that wants the
    // green channel at 1 needs this constant and not green.
    static constexpr eng::Color lime{0 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1};         ///< (0, 255, 0)
    static constexpr eng::Color limeGreen{50 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1};  ///< (50, 205, 50)
    static constexpr eng::Color linen{250 / 255.0f, 240 / 255.0f, 230 / 255.0f, 1};    ///< (250, 240, 230)
    // The second name for fuchsia; its hue is 5/6.
    static constexpr eng::Color magenta{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1};    ///< (255, 0, 255)
    // Red's hue and saturation at 128/255, about half its value.
    static constexpr eng::Color maroon{128 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1};       ///< (128, 0, 0)
    static constexpr eng::Color mediumAquaMarine{102 / 255.0f, 205 / 255.0f, 170 / 255.0f,
                                                 1};                                  ///< (102, 205, 170)
    // Value 205/255, about 0.804, between darkBlue and blue.
    static constexpr eng::Color mediumBlue{0 / 255.0f, 0 / 255.0f, 205 / 255.0f, 1};  ///< (0, 0, 205)
    static constexpr eng::Color mediumOrchid{186 / 255.0f, 85 / 255.0f, 211 / 255.0f, 1};  ///< (186, 85, 211)
    static constexpr eng::Color mediumPurple{147 / 255.0f, 112 / 255.0f, 219 / 255.0f,
                                             1};  ///< (147, 112, 219)
    static constexpr eng::Color mediumSeaGreen{60 / 255.0f, 179 / 255.0f, 113 / 255.0f,
                                               1};  ///< (60, 179, 113)
    static constexpr eng::Color mediumSlateBlue{123 / 255.0f, 104 / 255.0f, 238 / 255.0f,
                                                1};  ///< (123, 104, 238)
    static constexpr eng::Color mediumSpringGreen{0 / 255.0f, 250 / 255.0f, 154 / 255.0f,
                                                  1};  ///< (0, 250, 154)
    static constexpr eng::Color mediumTurquoise{72 / 255.0f, 209 / 255.0f, 204 / 255.0f,
                                                1};  ///< (72, 209, 204)
    static constexpr eng::Color mediumVioletRed{199 / 255.0f, 21 / 255.0f, 133 / 255.0f,
                                                1};                                       ///< (199, 21, 133)
    static constexpr eng::Color midnightBlue{25 / 255.0f, 25 / 255.0f, 112 / 255.0f, 1};  ///< (25, 25, 112)
    static constexpr eng::Color mintCream{245 / 255.0f, 255 / 255.0f, 250 / 255.0f, 1};   ///< (245, 255, 250)
    static constexpr eng::Color mistyRose{255 / 255.0f, 228 / 255.0f, 225 / 255.0f, 1};   ///< (255, 228, 225)
    static constexpr eng::Color moccasin{255 / 255.0f, 228 / 255.0f, 181 / 255.0f, 1};    ///< (255, 228, 181)
    static constexpr eng::Color navajoWhite{255 / 255.0f, 222 / 255.0f, 173 / 255.0f,
                                            1};                                         ///< (255, 222, 173)
    // The darkest of the four pure blues, at a value of about 0.502.
    static constexpr eng::Color navy{0 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1};          ///< (0, 0, 128)
    static constexpr eng::Color oldLace{253 / 255.0f, 245 / 255.0f, 230 / 255.0f, 1};   ///< (253, 245, 230)
    // Yellow at about half value: the hue is 1/6 and the saturation 1.
    static constexpr eng::Color olive{128 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1};       ///< (128, 128, 0)
    static constexpr eng::Color oliveDrab{107 / 255.0f, 142 / 255.0f, 35 / 255.0f, 1};  ///< (107, 142, 35)
    // The hue is 165/255 divided by 6, about 0.108.
    static constexpr eng::Color orange{255 / 255.0f, 165 / 255.0f, 0 / 255.0f, 1};      ///< (255, 165, 0)
    // With green at 69 the hue is about 0.045, less than half of orange's.
    static constexpr eng::Color orangeRed{255 / 255.0f, 69 / 255.0f, 0 / 255.0f, 1};    ///< (255, 69, 0)
    static constexpr eng::Color orchid{218 / 255.0f, 112 / 255.0f, 214 / 255.0f, 1};    ///< (218, 112, 214)
    static constexpr eng::Color paleGoldenRod{238 / 255.0f, 232 / 255.0f, 170 / 255.0f,
                                              1};                                        ///< (238, 232, 170)
    static constexpr eng::Color paleGreen{152 / 255.0f, 251 / 255.0f, 152 / 255.0f, 1};  ///< (152, 251, 152)
    static constexpr eng::Color paleTurquoise{175 / 255.0f, 238 / 255.0f, 238 / 255.0f,
                                              1};  ///< (175, 238, 238)
    static constexpr eng::Color paleVioletRed{219 / 255.0f, 112 / 255.0f, 147 / 255.0f,
                                              1};                                         ///< (219, 112, 147)
    static constexpr eng::Color papayaWhip{255 / 255.0f, 239 / 255.0f, 213 / 255.0f, 1};  ///< (255, 239, 213)
    static constexpr eng::Color peachPuff{255 / 255.0f, 218 / 255.0f, 185 / 255.0f, 1};   ///< (255, 218, 185)
    static constexpr eng::Color peru{205 / 255.0f, 133 / 255.0f, 63 / 255.0f, 1};         ///< (205, 133, 63)
    static constexpr eng::Color pink{255 / 255.0f, 192 / 255.0f, 203 / 255.0f, 1};        ///< (255, 192, 203)
    static constexpr eng::Color plum{221 / 255.0f, 160 / 255.0f, 221 / 255.0f, 1};        ///< (221, 160, 221)
    static constexpr eng::Color powderBlue{176 / 255.0f, 224 / 255.0f, 230 / 255.0f, 1};  ///< (176, 224, 230)
    // Magenta at about half value, 0.502, with the same hue of 5/6.
    static constexpr eng::Color purple{128 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1};        ///< (128, 0, 128)
    static constexpr eng::Color rebeccaPurple{102 / 255.0f, 51 / 255.0f, 153 / 255.0f,
                                              1};                                         ///< (102, 51, 153)
    // Hue 0 is the start of the circle, so Dh(red, -0.1f) clamps back to red; with isRep it wraps
    // to 0.9.
    static constexpr eng::Color red{255 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1};             ///< (255, 0, 0)
    static constexpr eng::Color rosyBrown{188 / 255.0f, 143 / 255.0f, 143 / 255.0f, 1};   ///< (188, 143, 143)
    static constexpr eng::Color royalBlue{65 / 255.0f, 105 / 255.0f, 225 / 255.0f, 1};    ///< (65, 105, 225)
    static constexpr eng::Color saddleBrown{139 / 255.0f, 69 / 255.0f, 19 / 255.0f, 1};   ///< (139, 69, 19)
    static constexpr eng::Color salmon{250 / 255.0f, 128 / 255.0f, 114 / 255.0f, 1};      ///< (250, 128, 114)
    static constexpr eng::Color sandyBrown{244 / 255.0f, 164 / 255.0f, 96 / 255.0f, 1};   ///< (244, 164, 96)
    static constexpr eng::Color seaGreen{46 / 255.0f, 139 / 255.0f, 87 / 255.0f, 1};      ///< (46, 139, 87)
    static constexpr eng::Color seaShell{255 / 255.0f, 245 / 255.0f, 238 / 255.0f, 1};    ///< (255, 245, 238)
    static constexpr eng::Color sienna{160 / 255.0f, 82 / 255.0f, 45 / 255.0f, 1};        ///< (160, 82, 45)
    // Neutral, at 192/255, about 0.753, between darkGray and lightGray.
    static constexpr eng::Color silver{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1};      ///< (192, 192, 192)
    static constexpr eng::Color skyBlue{135 / 255.0f, 206 / 255.0f, 235 / 255.0f, 1};     ///< (135, 206, 235)
    static constexpr eng::Color slateBlue{106 / 255.0f, 90 / 255.0f, 205 / 255.0f, 1};    ///< (106, 90, 205)
    // Bluish rather than neutral: 32/144 gives a saturation of about 0.22.
    static constexpr eng::Color slateGray{112 / 255.0f, 128 / 255.0f, 144 / 255.0f, 1};   ///< (112, 128, 144)
    // Second spelling of slateGray and equal to it.
    static constexpr eng::Color slateGrey{112 / 255.0f, 128 / 255.0f, 144 / 255.0f, 1};   ///< (112, 128, 144)
    static constexpr eng::Color snow{255 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1};        ///< (255, 250, 250)
    static constexpr eng::Color springGreen{0 / 255.0f, 255 / 255.0f, 127 / 255.0f, 1};   ///< (0, 255, 127)
    static constexpr eng::Color steelBlue{70 / 255.0f, 130 / 255.0f, 180 / 255.0f, 1};    ///< (70, 130, 180)
    // Inside Col's own functions a bare tan means this colour and hides the maths function of that
    // name.
    static constexpr eng::Color tan{210 / 255.0f, 180 / 255.0f, 140 / 255.0f, 1};         ///< (210, 180, 140)
    // Cyan at about half value, 0.502.
    static constexpr eng::Color teal{0 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};          ///< (0, 128, 128)
    static constexpr eng::Color thistle{216 / 255.0f, 191 / 255.0f, 216 / 255.0f, 1};     ///< (216, 191, 216)
    static constexpr eng::Color tomato{255 / 255.0f, 99 / 255.0f, 71 / 255.0f, 1};        ///< (255, 99, 71)
    static constexpr eng::Color turquoise{64 / 255.0f, 224 / 255.0f, 208 / 255.0f, 1};    ///< (64, 224, 208)
    static constexpr eng::Color violet{238 / 255.0f, 130 / 255.0f, 238 / 255.0f, 1};      ///< (238, 130, 238)
    static constexpr eng::Color wheat{245 / 255.0f, 222 / 255.0f, 179 / 255.0f, 1};       ///< (245, 222, 179)
    // Saturation 0, so setting its hue with H changes nothing visible; saturation has to be raised
    // first.
    static constexpr eng::Color white{255 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1};       ///< (255, 255, 255)
    static constexpr eng::Color whiteSmoke{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};  ///< (245, 245, 245)
    // Hue 1/6 with full saturation and value, midway between red and lime.
    static constexpr eng::Color yellow{255 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1};        ///< (255, 255, 0)
    static constexpr eng::Color yellowGreen{154 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1};  ///< (154, 205, 50)

    // ---- 2. Component replacement -----------------------------------------------------------------
    /// c with red replaced.
    static T R(T c, float r) {
        // c is a copy, so the caller's colour is untouched; r is stored as given, without
        // clamping.
        c.r = r;
        return c;
    }
    /// c with green replaced.
    static T G(T c, float g) {
        c.g = g;
        return c;
    }
    /// c with blue replaced.
    static T B(T c, float b) {
        c.b = b;
        return c;
    }
    /// c with alpha replaced.
    static T A(T c, float a) {
        // Unlike Rgba, this stores a negative number too instead of taking it as "keep".
        c.a = a;
        return c;
    }
    /// c with each component replaced by its argument when that is 0 or more (negative keeps c's).
    static T Rgba(T c, float r, float g, float b, float a = -1);

    // ---- 3. Hue, saturation, value ----------------------------------------------------------------
    /// Hue of c, 0..1.
    static float H(T c);
    /// Saturation of c, 0..1.
    static float S(T c);
    /// Value (brightness) of c, 0..1 for colours in 0..1.
    static float V(T c);
    /// Hue for hsvIdx 0, saturation for 1, value for 2; any other index throws std::out_of_range.
    static float Hsv(T c, int hsvIdx);
    /// All three of hue, saturation and value.
    static void RgbHsv(T c, float& h, float& s, float& v);
    /// The colour (alpha 1) of h, s, v; clamped to 0..1 unless hdr.
    static T HsvRgb(float h, float s, float v, bool hdr = false);
    /// c through HSV: each of h, s, v, a replaced when 0 or more, deltas dh, ds, dv added, then h, s, v
    /// clamped to 0..1 — or, with isRep, wrapped into 0..1 where their delta is not (approximately) 0.
    static T Hsva(T c, float h, float s, float v, float a = -1, float dh = 0, float ds = 0, float dv = 0,
                  bool isRep = false);
    /// c with its hue set to h (0..1).
    static T H(T c, float h) { return Hsva(c, h, -1, -1); }
    /// c with its saturation set to s (0..1).
    static T S(T c, float s) { return Hsva(c, -1, s, -1); }
    /// c with its value set to v (0..1).
    static T V(T c, float v) { return Hsva(c, -1, -1, v); }
    /// c with dh added to its hue (clamped, or wrapped round the circle with isRep).
    static T Dh(T c, float dh, bool isRep = false) { return Hsva(c, -1, -1, -1, -1, dh, 0, 0, isRep); }
    /// c with ds added to its saturation.
    static T Ds(T c, float ds, bool isRep = false) { return Hsva(c, -1, -1, -1, -1, 0, ds, 0, isRep); }
    /// c with dv added to its value.
    static T Dv(T c, float dv, bool isRep = false) { return Hsva(c, -1, -1, -1, -1, 0, 0, dv, isRep); }

    // ---- 4. Defaults --------------------------------------------------------------------------------
    /// When c is exactly (0, 0, 0, 0), c becomes def.
    static void Def(T& c, T def) {
        // The four tests are exact: opaque black and a black with alpha 0.01 both stay. A caller
        // cannot ask for clear through this function, since clear is what counts as unset.
        if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) c = def;
    }
    /// Def(c, black): an all-zero colour becomes opaque black.
    static void DefBlack(T& c) { Def(c, black); }
};
