#include "RenderFixture.h"
#include "TestSupport.h"

#include "platform/render/RenderSystem.h"

#include <filesystem>

using namespace platform;

TEST_F(RenderTest, CubeSkyAndFogLandWhereExpected) {
    ASSERT_TRUE(OpenWindow());
    Camera* cam = MakeCamera({0, 0, -10});
    cam->farClipPlane = 200;
    Material sky(ShaderKind::Skybox);
    sky.SetColor("_TopColor", Color(0, 0, 1));
    sky.SetColor("_HorizonColor", Color(1, 1, 1));
    sky.SetColor("_BottomColor", Color(1, 1, 1));
    RenderSettings& settings = RenderSettings::Current();
    settings.skybox = &sky;
    settings.fog = true;
    settings.fogColor = Color(0, 1, 0);
    settings.fogStartDistance = 50;
    settings.fogEndDistance = 60;
    MakeCube({0, 0, 0}, MakeMaterial(Color(1, 0, 0)), 2);
    // A big cube far beyond the fog's end, low in the view.
    MakeCube({0, -30, 120}, MakeMaterial(Color(1, 0, 0)), 20);
    engine.Step(1.0 / 60);
    Frame f = ReadFrame();
    ASSERT_EQ(f.width, 90);
    ASSERT_EQ(f.height, 160);
    ExpectColorNear(f.At(45, 80), Color(1, 0, 0));   // the near cube, in the middle
    ExpectColorNear(f.At(45, 120), Color(0, 1, 0));  // the far cube, all fog
    Color top = f.At(45, 2);                         // sky: blue at the top...
    EXPECT_GT(top.b, 0.9f);
    EXPECT_LT(top.r, 0.6f);
    Color horizon = f.At(5, 80);  // ...white at the horizon
    ExpectColorNear(horizon, Color(1, 1, 1), 0.1f);
}

TEST_F(RenderTest, SunLightsFacesByAngleAndCastsShadow) {
    ASSERT_TRUE(OpenWindow());
    MakeCamera({0, 6, -6}, {45, 0, 0});
    Material* white = SunOverWhiteGround({90, 0, 0});  // straight down
    MakeCube({0, 2, 0}, white);
    engine.Step(1.0 / 60);
    Frame f = ReadFrame();
    // Ground far from the cube is fully lit; under the cube it's in shadow, only ambient.
    Color lit = f.At(10, 150);
    Color shadowed = f.At(45, 80);
    EXPECT_GT(lit.r, 0.9f);
    EXPECT_LT(shadowed.r, lit.r - 0.3f);
}

// A tall block out of the camera's view still throws its shadow into it.
TEST_F(RenderTest, ABlockOutOfViewStillCastsItsShadowIntoIt) {
    ASSERT_TRUE(OpenWindow());
    MakeCamera({0, 10, 0}, {90, 0, 0});                 // straight down
    Material* white = SunOverWhiteGround({45, 90, 0});  // down and towards +x
    GameObject* tower = MakeCube({-6, 3.5f, 0}, white);
    tower->transform()->SetLocalScale({1, 7, 1});
    engine.Step(1.0 / 60);
    EXPECT_FALSE(tower->GetComponent<MeshRenderer>()->isVisible());
    Frame f = ReadFrame();
    // The shadow reaches from the tower's foot to about x = 2; beyond it the ground is lit.
    Color shadowed = f.At(45, 80), lit = f.At(86, 80);
    EXPECT_GT(lit.r, 0.6f);
    EXPECT_LT(shadowed.r, lit.r - 0.3f);
    // A block that casts no shadow leaves the ground lit.
    tower->GetComponent<MeshRenderer>()->castShadows = false;
    engine.Step(1.0 / 60);
    EXPECT_NEAR(ReadFrame().At(45, 80).r, lit.r, 0.05f);
}

// Drawing only the frames a screenshot is asked of: the others reach no device, yet their renderers are culled as on
// any frame, and the shot's frame is drawn whole.
TEST_F(RenderTest, DrawingOnlyScreenshotFramesCullsEveryFrame) {
    ASSERT_TRUE(OpenWindow());
    RenderSystem& render = RenderSystem::Get();
    render.SetDrawOnlyScreenshots(true);
    MakeCamera({0, 0, -10});
    GameObject* cube = MakeCube({0, 0, 0}, MakeMaterial(Color(1, 0, 0)), 2);
    GameObject* behind = MakeCube({0, 0, -20}, MakeMaterial(Color(0, 0, 1)));
    engine.Step(1.0 / 60);
    EXPECT_EQ(render.drawCallsLastFrame(), 0);
    EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_FALSE(behind->GetComponent<MeshRenderer>()->isVisible());

    testing_support::TempDir dir;
    ASSERT_TRUE(render.RequestScreenshot(dir.File("shot.png")));
    engine.Step(1.0 / 60);
    EXPECT_GT(render.drawCallsLastFrame(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("shot.png")));
    ExpectColorNear(ReadFrame().At(45, 80), Color(1, 0, 0));
    engine.Step(1.0 / 60);
    EXPECT_EQ(render.drawCallsLastFrame(), 0) << "the next frame is skipped again";
}
