#pragma once
// Conversions between RGB colours and hue, saturation, value (each 0..1).
#include "engine/math/Color.h"

namespace eng {

/// HSV helpers for Color. Hue is the fraction of the colour circle: 0 red, 1/3 green, 2/3 blue.
struct ColorHsv {
    /// Hue, saturation and value (each 0..1) of c's r, g, b; alpha is ignored. Greys have hue 0.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    /// Colour (alpha 1) of hue h (any value; wraps, so 1 is red again), saturation s and value v.
    /// With hdr false, s, v and the result are clamped to 0..1; with hdr true v may exceed 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

}  // namespace eng
