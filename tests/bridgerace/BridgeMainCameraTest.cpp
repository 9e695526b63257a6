/*
 * Checks that the two points framed by the race camera follow the height of a racer's stack, that
 * the fog moves with the upper point, and that detaching freezes the view. SetUp builds one racer
 * and one camera object; a test then changes what the racer carries, steps the engine until the
 * smoothing has settled, and reads the points. The fog distances are shared render settings, so
 * SetUp puts them at known values first.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "bridgerace/BridgeFogController.h"
#include "bridgerace/BridgeMainCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/RenderSettings.h"

namespace {

// The race camera looking at a racer, with the fog that follows it.
class BridgeMainCameraTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        racer = MakeRacer("Red", red, {0, 0, 0});
        platform::RenderSettings::Current().fogStartDistance = 20;
        platform::RenderSettings::Current().fogEndDistance = 50;
        platform::GameObject* go = platform::GameObject::Create("RaceCamera");
        // The object is inactive while it is put together, so the camera and the fog wake only
        // once the virtual camera has its targets.
        go->SetActive(false);
        auto* virtualCamera = go->AddComponent<platform::VirtualCamera>();
        virtualCamera->lookAt = racer->transform();
        virtualCamera->follow = racer->transform();
        camera = go->AddComponent<BridgeMainCamera>();
        go->AddComponent<BridgeFogController>();
        go->SetActive(true);
    }
    // 400 steps of 0.02 s give the smoothing 8 s to come to rest.
    void Settle() { Steps(400, DT); }
    float Up() const { return camera->GroupPointUp()->localPosition().y; }
    float Down() const { return camera->GroupPointDown()->localPosition().y; }

    BackPackController* racer = nullptr;
    BridgeMainCamera* camera = nullptr;
};

TEST_F(BridgeMainCameraTest, FramesTheStackAndTheFogMovesWithIt) {
    engine.Step(DT);
    ASSERT_NE(camera->GroupPointUp(), nullptr);
    Settle();
    EXPECT_NEAR(Up(), 2, 0.02f) << "an empty back counts one unit high";
    EXPECT_NEAR(Down(), 1, 0.02f);
    // The fog starts from 20 and 50 and shifts by the upper point's height of 2, giving 22 and 52.
    EXPECT_NEAR(platform::RenderSettings::Current().fogStartDistance, 22, 0.1f);
    EXPECT_NEAR(platform::RenderSettings::Current().fogEndDistance, 52, 0.1f);

    Give(racer, red, 27);
    Settle();
    // The height from the first to the 27th thing, whose index is 26.
    const float h = racer->GetOffset(26).y - racer->GetOffset(0).y;
    EXPECT_NEAR(Up(), h + 1, 0.02f);
    EXPECT_NEAR(platform::RenderSettings::Current().fogStartDistance, 20 + h + 1, 0.1f);
}

TEST_F(BridgeMainCameraTest, TargetsSinkBelowTheBaseSizeAndStopAtTheHighestStack) {
    EXPECT_FLOAT_EQ(camera->UpTarget(12).y, 13);
    EXPECT_FLOAT_EQ(camera->DownTarget(12).y, -0.2f);
    EXPECT_FLOAT_EQ(camera->DownTarget(3).y, 1) << "up to the base size the lower point stays";
    camera->maxHeight = 0.1f;
    Give(racer, red, 27);
    EXPECT_FLOAT_EQ(camera->StackHeight(), 0.1f);
}

TEST_F(BridgeMainCameraTest, StopAndDetachLeavesTheViewWhereItIs) {
    Settle();
    camera->StopAndDetach();
    const platform::Vector3 up = camera->GroupPointUp()->position();
    // World positions are compared, so a point still tied to the racer would show this drop of 10
    // units.
    racer->transform()->SetPosition({0, -10, 0});
    Steps(10, DT);
    EXPECT_EQ(camera->GroupPointUp()->position(), up);
}

}  // namespace
