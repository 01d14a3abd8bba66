/*
 * Does the geometry for waypoints: whether a target is in view, where an arrow sits on the screen
 * edge and how it is turned, and how GUI rectangles scale with the screen. EdgeArrow is the main
 * path for targets out of view; it projects a camera-space direction to a far screen point, then
 * takes the angle from GetRotation and the edge point from GetPivot. The functions keep no state
 * of their own, but several read the current camera or screen size.
 */
#include "game/rivals/HWPUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace

eng::Camera* HWPUtility::mCamera() {
    if (eng::Camera* c = eng::Camera::main()) return c;
    return eng::Camera::current();
}

eng::Vector3 HWPUtility::ScreenPosition(const eng::Transform& t) {
    eng::Camera* cam = mCamera();
    if (!cam) return {0.5f, 0.5f, 0.5f};
    const eng::Vector3 s = cam->WorldToScreenPoint(t.position());
    return {s.x / float(cam->pixelWidth()), s.y / float(cam->pixelHeight()), t.position().z};
}

bool HWPUtility::isOnScreen(eng::Vector3 pos, const eng::Transform& t) {
    eng::Camera* cam = mCamera();
    if (!cam) return false;
    const eng::Transform& c = cam->transform();
    // pos holds no depth (ScreenPosition puts the world z there), and a point behind the camera
    // can project into the same range, so the side is tested separately.
    const bool ahead = eng::Vector3::Dot(t.position() - c.position(), c.forward()) > 0;
    auto inside = [](float a) { return a >= 0.001f && a <= 0.999f; };
    return ahead && inside(pos.x) && inside(pos.y);
}

eng::Vector2 HWPUtility::GetPivot(float h, float v, float size, float W, float H) {
    const float mw = float(int(W) / 2), mh = float(int(H) / 2);
    float hc = h - W / 2, vc = v - H / 2;
    const float s = size / 2;
    // No direction at all (the target straight behind the camera): point down.
    if (hc == 0 && vc == 0) vc = 1;
    const float slope = H / W;
    const float ratio = hc != 0 ? vc / hc : (vc > 0 ? INFINITY : -INFINITY);
    // A direction steeper than the screen's diagonal meets the top or bottom edge, otherwise a
    // side. On 800 x 600 with size 30, (600, 600) gives offsets 200 and 300, ratio 1.5 against
    // 0.75, k = 285 / 300 = 0.95 and the point (590, 585). hc = 0 gives an infinite ratio, so the
    // side branch never divides by zero.
    if (ratio > slope || ratio < -slope) {
        const float k = (mh - s) / std::fabs(vc);
        return {mw + hc * k, vc < 0 ? s : H - s};
    }
    const float k = (mw - s) / std::fabs(hc);
    return {hc < 0 ? s : W - s, mh + vc * k};
}

eng::Vector2 HWPUtility::GetPivot(float h, float v, float size) {
    eng::Camera* cam = mCamera();
    const float W = cam ? float(cam->pixelWidth()) : float(eng::Screen::width());
    const float H = cam ? float(cam->pixelHeight()) : float(eng::Screen::height());
    return GetPivot(h, v, size, W, H);
}

float HWPUtility::GetRotation(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    float a = dx != 0 ? std::atan(dy / dx) * kRadToDeg : (dy > 0 ? 90.0f : dy < 0 ? -90.0f : 0.0f);
    // atan covers only the right half. Down-left, as from (0, 0) to (-1, 1), gives -45 and becomes
    // 135.
    if (dx < 0) a += 180;
    return a;
}

HWPUtility::EdgePoint HWPUtility::EdgeArrow(eng::Vector3 localDir, float W, float H, float aspect,
                                            float size) {
    const eng::Vector3 n = localDir.normalized();
    const float dx = n.x / 5, dy = n.y / 5;
    EdgePoint e;
    // Dividing x by the aspect ratio gives both axes the same pixel scale, which keeps the angle
    // true.
    e.screen = {(20 * dx / aspect + 0.5f) * W, (1 - (20 * dy + 0.5f)) * H};
    const float cx = float(int(W) / 2), cy = float(int(H) / 2);
    // Straight behind: no direction on screen, so it points down like GetPivot.
    if (e.screen.x == cx && e.screen.y == cy) e.screen.y += 1;
    e.angle = GetRotation(cx, cy, e.screen.x, e.screen.y);
    e.pivot = GetPivot(e.screen.x, e.screen.y, size, W, H);
    return e;
}

eng::Rect HWPUtility::ScalerRect(const eng::Rect& r, float aspect) {
    return {r.x * aspect, r.y * aspect, r.width * aspect, r.height * aspect};
}

float HWPUtility::RetineAspect(eng::Vector2 reference, float match) {
    const float w = std::log2(float(eng::Screen::width()) / reference.x);
    const float h = std::log2(float(eng::Screen::height()) / reference.y);
    // Blending logarithms makes the mix proportional: width factor 2 and height factor 1 give
    // about 1.41 at match 0.5. Both reference sizes must be above 0.
    return std::pow(2.0f, w + (h - w) * match);
}

float HWPUtility::GetScreenSlope() {
    eng::Camera* cam = mCamera();
    return cam && cam->pixelWidth() > 0 ? float(cam->pixelHeight()) / float(cam->pixelWidth()) : 1.0f;
}

int HWPUtility::MiddleWidth() {
    eng::Camera* cam = eng::Camera::main();
    // Falls back to the screen, not to the current camera as mCamera does.
    return cam ? cam->pixelWidth() / 2 : eng::Screen::width() / 2;
}

int HWPUtility::MidlleHeight() {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->pixelHeight() / 2 : eng::Screen::height() / 2;
}

eng::Vector2 HWPUtility::Marge(eng::Vector2 v, float size, float W, float H) {
    auto axis = [size](float p, float c) {
        // With c = 400, p = 380 and size 10 give 20; p = 500 gives -100, clamped to -50.
        return p + size >= c ? std::clamp(c - p, -50.0f, 0.0f) : std::clamp(c - p, 0.0f, 50.0f);
    };
    return {axis(v.x, W / 2), axis(v.y, H / 2)};
}

}  // namespace game
