#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Ray.h"

namespace eng {

/// What a camera paints before drawing the scene.
enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

/// A view into the world. It looks along its transform's forward (+z). Screen points are pixels from
/// the bottom-left with z the distance in front of the camera along its forward; viewport points run
/// 0..1 across the screen. The main camera is the first enabled camera tagged "MainCamera".
class Camera : public Behaviour {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the view height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// Cameras draw in increasing depth order.
    float depth = 0;
    /// Layers drawn (bit per layer); all by default.
    int cullingMask = -1;

    /// The main camera or nullptr.
    static Camera* main();
    /// The camera being rendered now, else the main camera.
    static Camera* current();
    static void SetCurrent(Camera* c);
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    /// Projection times view: world to GL clip space.
    Matrix4x4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the camera through a screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    static void Bind(TypeBuilder<Camera>& t);
};

}  // namespace eng
