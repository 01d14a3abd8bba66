/*
 * Does the HSV work for Col: a colour is split into hue, saturation and value, changed, and built
 * again, with the conversions left to ColorHsv.
 */
#include "game/toolkit/Col.h"

#include <stdexcept>
#include <string>

#include "engine/math/ColorHsv.h"
#include "game/toolkit/M.h"

eng::Color Col::Rgba(T c, float r, float g, float b, float a) {
    if (r >= 0) c.r = r;
    if (g >= 0) c.g = g;
    if (b >= 0) c.b = b;
    if (a >= 0) c.a = a;
    return c;
}

void Col::RgbHsv(T c, float& h, float& s, float& v) {
    eng::ColorHsv::RGBToHSV(c, h, s, v);
}

float Col::H(T c) {
    return Hsv(c, 0);
}

float Col::S(T c) {
    return Hsv(c, 1);
}

float Col::V(T c) {
    return Hsv(c, 2);
}

float Col::Hsv(T c, int hsvIdx) {
    float hsv[3];
    RgbHsv(c, hsv[0], hsv[1], hsv[2]);
    if (hsvIdx < 0 || hsvIdx > 2)
        throw std::out_of_range("Col::Hsv: index " + std::to_string(hsvIdx) + " is not 0..2");
    return hsv[hsvIdx];
}

eng::Color Col::HsvRgb(float h, float s, float v, bool hdr) {
    return eng::ColorHsv::HSVToRGB(h, s, v, hdr);
}

namespace {

// A changed channel: clamped to 0..1, or wrapped round when a delta moved it and wrapping is asked for.
float Settle(float x, float delta, bool isRep) {
    // A channel without a delta is clamped even with isRep, so an untouched saturation or value of
    // 1 stays 1 instead of meeting the wrap boundary.
    if (isRep && !M::Apx(delta, 0.0f)) return M::Rep(x, 1.0f);
    return M::Clamp01(x);
}

}  // namespace

eng::Color Col::Hsva(T c, float h, float s, float v, float a, float dh, float ds, float dv, bool isRep) {
    float H0, S0, V0;
    RgbHsv(c, H0, S0, V0);
    // Red with dh = -0.25 gets hue 0.75 when wrapping and 0 when clamping.
    float h2 = Settle((h < 0 ? H0 : h) + dh, dh, isRep);
    float s2 = Settle((s < 0 ? S0 : s) + ds, ds, isRep);
    float v2 = Settle((v < 0 ? V0 : v) + dv, dv, isRep);
    T out = eng::ColorHsv::HSVToRGB(h2, s2, v2, false);
    // HSV carries no alpha, so it is put back here, unclamped.
    out.a = a < 0 ? c.a : a;
    return out;
}
