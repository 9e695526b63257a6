/*
 * Starts the first level and checks, by the name of the camera the brain has active, that the
 * intro, follow and finish cameras take turns as the game state goes from PrepareGame through
 * InGame to Finished. The end is forced by setting the state, so nothing has to be built first.
 */
#include "LevelRoad.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "world/cameras/FinishCameraController.h"

namespace {

class LevelCamerasSceneTest : public LevelRoad {
protected:
    // Gives an empty name while there is no brain or no active camera, so it can be polled before
    // the level's scene is up.
    static std::string Shown() {
        auto* brain = platform::Scene::FindObjectOfType<platform::CameraBrain>();
        platform::VirtualCamera* camera = brain ? brain->ActiveVirtualCamera() : nullptr;
        return camera ? camera->gameObject()->Name() : "";
    }
};

// The first level as authored: the intro camera shows the construction while play waits, the follow camera takes
// over with play, and at the end the finish camera circles the construction.
TEST_F(LevelCamerasSceneTest, IntroThenFollowThenFinishCamera) {
    // Set by hand because StartGameAt returns only once play has begun, too late to see the intro.
    platform::Prefs::SetInt("PP_CLDNX", 0);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    ::StartGame(engine);
    ASSERT_TRUE(StepUntil([] { return Level() != nullptr && Shown() == "Intro Camera"; }, 1000));
    EXPECT_EQ(Level()->GameState(), GameState::PrepareGame);
    ASSERT_TRUE(StepUntil(InGame, 200));
    EXPECT_TRUE(platform::Prefs::HasKey("PP_Intr"));
    Steps(2, DT);
    EXPECT_EQ(Shown(), "Level Camera");

    auto* finish = platform::Scene::FindObjectOfType<FinishCameraController>();
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(finish->invisibleCameraOrigin.Get(), nullptr);
    Level()->SetInGameState(GameState::Finished);
    Steps(2, DT);
    EXPECT_EQ(Shown(), "Finish Camera");
    const platform::Vector3 centre = finish->transform()->position();
    const platform::Vector3 site =
        platform::Scene::FindObjectOfType<MainConstructionBuilder>()->transform()->position();
    EXPECT_NEAR(centre.x, site.x, 1.0f);
    EXPECT_NEAR(centre.z, site.z, 1.0f);
    EXPECT_GT(centre.y, 1.0f) << "halfway up the construction";
    const float yaw = finish->transform()->eulerAngles().y;
    Steps(10, DT);
    // Ten steps of 0.04 s make 0.4 s, so 1.5 degrees is a turn of 3.75 degrees per second.
    EXPECT_NEAR(finish->transform()->eulerAngles().y - yaw, 1.5f, 1e-3);
}

}  // namespace
