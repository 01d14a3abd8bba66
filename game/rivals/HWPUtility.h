#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace game {

/// Screen geometry of the waypoint HUD. Screen points here are GUI pixels (origin top-left, y down)
/// unless a name says otherwise; the camera is the main camera, else the current one.
struct HWPUtility {
    /// Where an off-screen target's arrow goes: the unclamped screen point of its direction, the angle
    /// from the screen centre towards it (degrees, 0 to the right, 90 down) and the point on the edge.
    struct EdgePoint {
        eng::Vector2 screen;
        float angle = 0;
        eng::Vector2 pivot;
    };

    /// The main camera, else the current camera (nullptr without either).
    static eng::Camera* mCamera();
    /// (screen x / pixel width, screen y / pixel height, t's world z), from the bottom-left;
    /// (0.5, 0.5, 0.5) without a camera.
    static eng::Vector3 ScreenPosition(const eng::Transform& t);
    /// t lies in front of the camera and pos (a viewport point) within [0.001, 0.999] on both axes.
    static bool isOnScreen(eng::Vector3 pos, const eng::Transform& t);
    /// Where the ray from the centre of a W x H screen towards (h, v) meets the edge inset by size / 2.
    static eng::Vector2 GetPivot(float h, float v, float size, float W, float H);
    /// GetPivot on the camera's pixel size.
    static eng::Vector2 GetPivot(float h, float v, float size);
    /// atan((y2 − y1) / (x2 − x1)) in degrees, plus 180 when x2 − x1 < 0.
    static float GetRotation(float x1, float y1, float x2, float y2);
    /// The edge arrow of a target whose direction in the camera's frame is `localDir`, on a W x H camera
    /// of aspect ratio `aspect`, for an arrow of `size` pixels. A target straight behind (no sideways
    /// component) points to the bottom edge.
    static EdgePoint EdgeArrow(eng::Vector3 localDir, float W, float H, float aspect, float size);
    static float HalfSize(float s) { return s / 2; }
    /// r with its position and size multiplied by `aspect` (RetineAspect).
    static eng::Rect ScalerRect(const eng::Rect& r, float aspect);
    /// 2 ^ lerp(log2(screen width / reference x), log2(screen height / reference y), match).
    static float RetineAspect(eng::Vector2 reference, float match);
    /// Camera pixel height / pixel width (1 without a camera).
    static float GetScreenSlope();
    /// Half the main camera's pixel width / height, as integers.
    static int MiddleWidth();
    static int MidlleHeight();
    /// Per axis, with c the centre of a W x H screen: c − v clamped to [−50, 0] when v + size ≥ c, else
    /// to [0, 50].
    static eng::Vector2 Marge(eng::Vector2 v, float size, float W, float H);
};

}  // namespace game
