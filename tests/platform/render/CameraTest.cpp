#include "RenderFixture.h"

using namespace platform;

// Headless: projection and picking need no GPU.
TEST_F(RenderTest, ScreenPointsRoundTripAndPickKnownGeometry) {
    Camera* cam = MakeCamera({0, 10, -10}, {45, 0, 0});
    // The screen centre looks along the camera's forward.
    Ray centre = cam->ScreenPointToRay({360, 640, 0});
    EXPECT_NEAR(glm::dot(centre.direction, cam->transform()->forward()), 1.0f, 1e-4f);
    // It hits the ground plane at the origin.
    float enter = 0;
    ASSERT_TRUE(Plane(Vectors::up, Vectors::zero).Raycast(centre, enter));
    Vector3 hit = centre.GetPoint(enter);
    EXPECT_NEAR(hit.x, 0, 1e-3f);
    EXPECT_NEAR(hit.z, 0, 1e-3f);
    // +x is on the right of the screen, up is up.
    Vector3 right = cam->WorldToScreenPoint({3, 0, 0});
    EXPECT_GT(right.x, 360);
    EXPECT_NEAR(right.y, 640, 1e-2f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 2, 0}).y, 640);
    // World → viewport → world comes back, z being the depth in front of the camera.
    Vector3 p(1.5f, 0.5f, 2);
    Vector3 vp = cam->WorldToViewportPoint(p);
    EXPECT_GT(vp.z, 0);
    Vector3 back = cam->ViewportToWorldPoint(vp);
    EXPECT_NEAR(glm::distance(back, p), 0, 1e-3f);
    // A ray through a point's screen position passes through the point.
    Ray r = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
    float along = glm::dot(p - r.origin, r.direction);
    EXPECT_NEAR(glm::distance(r.GetPoint(along), p), 0, 1e-3f);
}

TEST_F(RenderTest, OrthographicRaysAreParallelAndSpanTheSize) {
    Screen::SetResolution(100, 200);
    Camera* cam = MakeCamera({0, 0, -10});
    cam->orthographic = true;
    cam->orthographicSize = 4;
    Ray a = cam->ViewportPointToRay({0, 1, 0});
    Ray b = cam->ViewportPointToRay({1, 0, 0});
    EXPECT_NEAR(glm::dot(a.direction, b.direction), 1, 1e-5f);
    EXPECT_NEAR(a.origin.y, 4, 1e-4f);
    EXPECT_NEAR(b.origin.x, 2, 1e-4f);  // half width = size × aspect 0.5
}

TEST_F(RenderTest, BecameVisibleOnceWhenAVisibleCameraSeesIt) {
    Camera* cam = MakeCamera({0, 0, -10});
    GameObject* cube = MakeCube({0, 0, 50}, nullptr);
    auto* r = cube->GetComponent<MeshRenderer>();
    int visible = 0, invisible = 0;
    auto s1 = r->becameVisible.Subscribe([&] { ++visible; });
    auto s2 = r->becameInvisible.Subscribe([&] { ++invisible; });
    engine.Step(0.016);
    engine.Step(0.016);
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(r->isVisible());
    cube->transform()->SetPosition({0, 0, -50});  // behind the camera
    engine.Step(0.016);
    EXPECT_EQ(invisible, 1);
    cube->SetLayer(3);
    cam->cullingMask = ~(1 << 3);
    cube->transform()->SetPosition({0, 0, 5});
    engine.Step(0.016);
    EXPECT_EQ(visible, 1);  // its layer is masked out
    cam->cullingMask = -1;
    engine.Step(0.016);
    EXPECT_EQ(visible, 2);
}
