/*
 * Converts between RGB and HSV by cutting the hue circle into six sectors, each with its own order
 * of largest, middle and smallest channel.
 */
#include "engine/math/ColorHsv.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ColorHsv::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float delta = mx - mn;
    v = mx;
    // Black has mx 0; the test avoids 0 / 0.
    s = mx > 0 ? delta / mx : 0.0f;
    if (delta <= 0) {
        h = 0;
        return;
    }
    float sector;
    if (mx == c.r)
        sector = (c.g - c.b) / delta;  // between yellow and magenta
    else if (mx == c.g)
        sector = 2 + (c.b - c.r) / delta;  // between cyan and yellow
    else
        sector = 4 + (c.r - c.g) / delta;  // between magenta and cyan
    h = sector / 6;
    // Reds leaning to magenta give a negative sector: {1, 0, 0.5} gives -0.5, so h is -0.083 and
    // wraps to 0.917.
    if (h < 0) h += 1;
}

Color ColorHsv::HSVToRGB(float h, float s, float v, bool hdr) {
    if (!hdr) {
        s = math::Clamp01(s);
        v = math::Clamp01(v);
    } else if (s < 0) {
        s = 0;
    }
    if (s == 0) return {v, v, v, 1};
    float h6 = (h - std::floor(h)) * 6;  // wrap the hue: 1 is red again
    // A tiny negative h rounds up to exactly 6 here; the default case would then return magenta
    // instead of red.
    if (h6 >= 6) h6 = 0;
    int sector = int(h6);
    float f = h6 - float(sector);
    // p is the lowest channel, q falls and t rises across the sector.
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    Color out;
    switch (sector) {
        case 0:
            out = {v, t, p, 1};
            break;
        case 1:
            out = {q, v, p, 1};
            break;
        case 2:
            out = {p, v, t, 1};
            break;
        case 3:
            out = {p, q, v, 1};
            break;
        case 4:
            out = {t, p, v, 1};
            break;
        default:
            out = {v, p, q, 1};
            break;
    }
    if (!hdr) {
        out.r = math::Clamp01(out.r);
        out.g = math::Clamp01(out.g);
        out.b = math::Clamp01(out.b);
    }
    return out;
}

}  // namespace eng
