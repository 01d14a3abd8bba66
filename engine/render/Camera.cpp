/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling and disabling maintain the list that the main-camera lookup searches, and a separate
 * pointer overrides that lookup while set. Conversions out of the world go through the combined
 * projection and view matrix, and those back into it cast a ray through that matrix's inverse.
 * Screen variants only rescale by the pixel size and hand over to the viewport ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> c;
    return c;
}

Camera*& Current() {
    static Camera* c = nullptr;
    return c;
}

Matrix4x4 FlipZ() {
    Matrix4x4 m;
    m.m[2][2] = -1;
    return m;
}

}  // namespace

Camera* Camera::main() {
    // The list is in enabling order, so a camera switched off and on again moves behind other
    // cameras with the same tag.
    for (Camera* c : Cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::current() {
    return Current() ? Current() : main();
}
void Camera::SetCurrent(Camera* c) {
    Current() = c;
}
const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

void Camera::OnEnable() {
    auto& cs = Cameras();
    // The search keeps a camera from being listed twice if this is called again without a disable
    // between.
    if (std::find(cs.begin(), cs.end(), this) == cs.end()) cs.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
    // Clearing the override here keeps current() from returning a disabled or destroyed camera.
    if (Current() == this) Current() = nullptr;
}

Camera::~Camera() {
    // Nothing happens here if the camera was already disabled, as erasing an absent pointer
    // changes nothing.
    OnDisable();
}

int Camera::pixelWidth() const {
    // At least 1, as the aspect ratio and the screen-to-viewport conversion divide by the size.
    return std::max(Screen::width(), 1);
}
int Camera::pixelHeight() const {
    return std::max(Screen::height(), 1);
}
float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Our frame is left-handed with the camera looking along +z; GL's eye space looks along -z.
    return FlipZ() * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // With a half height of 5 and an aspect of 2, the view spans -10..10 across and -5..5 up.
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 clip = viewProjection() * Vector4(world, 1);
    float w = clip.w;
    if (std::fabs(w) < 1e-12f) w = 1e-12f;
    const Transform& t = transform();
    // Depth is measured along forward, not taken from clip z, so it is in world units and negative
    // behind the camera.
    float dist = Vector3::Dot(world - t.position(), t.forward());
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, dist};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Matrix4x4 inv = viewProjection().inverse();
    // Viewport 0..1 becomes clip -1..1, so 0.75 turns into 0.5. The depths -1 and 1 are GL's near
    // and far planes, so the ray starts on the near plane.
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    Vector3 nearP = inv.MultiplyPoint({nx, ny, -1});
    Vector3 farP = inv.MultiplyPoint({nx, ny, 1});
    return {nearP, (farP - nearP).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Ray r = ViewportPointToRay(v);
    const Transform& t = transform();
    Vector3 fwd = t.forward();
    // Distance along the ray at which the point lies v.z in front of the camera.
    float along = Vector3::Dot(r.direction, fwd);
    float startDepth = Vector3::Dot(r.origin - t.position(), fwd);
    // A ray parallel to the camera's plane never reaches another depth, so its start is returned.
    if (std::fabs(along) < 1e-9f) return r.origin;
    // At the screen's centre with a near plane of 0.3 and z of 10, the ray starts at depth 0.3 and
    // runs 9.7.
    return r.GetPoint((v.z - startDepth) / along);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

void Camera::Bind(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask);
}

}  // namespace eng
