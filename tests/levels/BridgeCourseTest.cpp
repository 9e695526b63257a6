#include "BridgeRaceRoad.h"
#include "ScreenshotSupport.h"
#include "bridgerace/course/BridgeRaceFinishZone.h"
#include "bridgerace/course/GateExit.h"
#include "bridgerace/panels/BridgeRaceRestartPanel.h"

#include <cmath>
#include <string>

namespace {

using platform::Vector3;

// What the courses show a new racer: a fenced floor edge ahead of the start, and the podium from the finish camera.
class BridgeCourseTest : public BridgeRaceRoad, public ::testing::WithParamInterface<int> {};

// The finish camera looks down on the pedestals, each within its view (60 degrees high, portrait), and the bridges'
// exit doors take little of it: before, BridgeRace2's stood just behind the middle bridge's door, which filled the
// lower half of the view.
TEST_P(BridgeCourseTest, TheFinishCameraSeesThePedestalsPastTheExitDoors) {
    const bool window = OpenGameWindow(engine);
    ASSERT_TRUE(StartRaceAt(GetParam()));
    BridgeRaceFinishZone* finish = Finish();
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(finish->finishCamera);
    platform::Transform* camera = finish->finishCamera->transform();
    // Degrees above the view's middle at which a point is seen.
    const auto pitchOf = [camera](const Vector3& at) {
        return glm::degrees(std::asin(glm::dot(glm::normalize(at - camera->position()), camera->up())));
    };
    for (GateExit* exit : platform::Scene::FindObjectsOfType<GateExit>()) {
        const Vector3 foot = exit->transform()->position();
        const float top = std::min(pitchOf(foot + Vector3(0, 2.7f, 0)), 30.0f),
                    bottom = std::max(pitchOf(foot), -30.0f);
        EXPECT_LT(top - bottom, 8) << exit->gameObject()->Name() << " takes that many degrees of the view";
    }
    for (const auto& pedestal : finish->victoryPedestals) {
        const Vector3 to = glm::normalize(pedestal->position() - camera->position());
        const float pitch = pitchOf(pedestal->position());
        const float yaw = glm::degrees(std::atan2(glm::dot(to, camera->right()), glm::dot(to, camera->forward())));
        EXPECT_LT(std::abs(pitch), 27) << pedestal->gameObject()->Name() << " above or below the view";
        EXPECT_LT(std::abs(yaw), 17) << pedestal->gameObject()->Name() << " beside the view";
    }
    if (window) {
        finish->finishCamera->SetActive(true);
        Steps(5, DT);
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, "race-finish-camera-" + std::to_string(GetParam()) + ".png", pixels,
                                   width, height));
    }
}

INSTANTIATE_TEST_SUITE_P(Races, BridgeCourseTest, ::testing::Values(2, 9),
                         [](const auto& info) { return info.param == 2 ? "BridgeRace1" : "BridgeRace2"; });

// Straight ahead of the start lies the gap between the first floor's two bridges: the rail along the floor's edge
// holds a racer who runs at it, and no restart is offered.
class BridgeCourseEdgeTest : public BridgeRaceRoad {};

TEST_F(BridgeCourseEdgeTest, StraightAheadFromTheStartTheRailHoldsTheRacer) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    const Vector3 start = PlayerPosition();
    for (int i = 0; i < static_cast<int>(6 / DT); ++i) {
        pilot.Steer(PlayerPosition(), start + Vector3(0, 0, 40), 0.1f);
        engine.Step(DT);
    }
    pilot.Release();
    EXPECT_GT(PlayerPosition().y, -0.3f) << "still on the floor";
    EXPECT_GT(PlayerPosition().z, start.z + 5) << "he ran up to the edge";
    EXPECT_FALSE(RaceUI()->RestartPanel()->gameObject()->activeInHierarchy());
}

}  // namespace
