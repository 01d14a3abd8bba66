/*
 * Checks how a camera converts between world, screen and viewport points on the 540 x 960 screen
 * set up by the RenderWorld base, and which camera counts as the main one. MakeCamera builds the
 * tagged cameras from a position and Euler angles. Expected values come from round trips or plain
 * geometry, such as the screen centre at (270, 480).
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

class CameraTest : public RenderWorld {
protected:
    Camera& MakeCamera(Vector3 pos, Vector3 euler, bool ortho = false) {
        SceneObject& o = SceneObject::Create("Cam");
        o.tag("MainCamera");
        o.transform().position(pos);
        o.transform().eulerAngles(euler);
        Camera& c = o.AddComponent<Camera>();
        c.orthographic = ortho;
        return c;
    }
};

TEST_F(CameraTest, WorldScreenWorldRoundTrips) {
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera({1, 4, -8}, {20, 15, 0}, ortho);
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, 1, 5}, Vector3{-2, 5, 20}, Vector3{1.5f, 3.5f, -4}}) {
            Vector3 s = cam.WorldToScreenPoint(p);
            // s.z holds the distance from the camera; without it a pixel would stand for a whole
            // line of world points.
            Vector3 back = cam.ScreenToWorldPoint(s);
            EXPECT_NEAR(back.x, p.x, 1e-3f) << (ortho ? "ortho" : "persp");
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
            Vector3 v = cam.WorldToViewportPoint(p);
            EXPECT_NEAR(v.x * 540, s.x, 1e-2f);
            EXPECT_NEAR(v.y * 960, s.y, 1e-2f);
        }
        World::Get().Destroy(cam.gameObject());
        World::Get().Frame(0.016f);
    }
}

TEST_F(CameraTest, ForwardPointLandsInTheCentreAndRightIsRight) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    Vector3 c = cam.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(c.x, 270, 1e-3f);
    EXPECT_NEAR(c.y, 480, 1e-3f);
    EXPECT_NEAR(c.z, 10, 1e-4f);  // distance in front of the camera
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 270);
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 480);
    // The top edge of the view is half the vertical field of view up.
    float top = 10 * std::tan(30 * math::kDeg2Rad);
    // At distance 10 the edge is 10 * tan(30 degrees), about 5.77 units up, which relies on a
    // default field of view of 60 degrees.
    EXPECT_NEAR(cam.WorldToViewportPoint({0, top, 10}).y, 1, 1e-4f);
}

TEST_F(CameraTest, ScreenRayPassesThroughThePointShown) {
    Camera& cam = MakeCamera({2, 3, -6}, {10, -20, 0});
    Vector3 target{-1, 0.5f, 4};
    Ray r = cam.ScreenPointToRay(cam.WorldToScreenPoint(target));
    // Measured from the ray's own origin, so the check holds wherever along the line the ray
    // starts.
    Vector3 toTarget = (target - r.origin).normalized();
    EXPECT_NEAR(Vector3::Dot(toTarget, r.direction), 1, 1e-5f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    SceneObject& other = SceneObject::Create("Other");
    other.AddComponent<Camera>();
    // An untagged camera does not count, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), &cam);
    cam.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace eng::test
