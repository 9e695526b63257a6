/*
 * Starts the whole game, waits for the level to be in play and walks the player by scripted input,
 * first with a key and then with a mouse drag. Positions read between and after the two parts show
 * how far each one moved the player, and no error may be logged on the way.
 */
#include "frame/GameFixture.h"
#include "frame/states/InGameController.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/UiPointerInput.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "ui/widgets/VisibleFloatingJoystick.h"

#include <fmt/format.h>

namespace {

class WalkAcrossLevelTest : public GameFixture {
protected:
};

TEST_F(WalkAcrossLevelTest, KeysAndAMouseDragWalkThePlayerWhereTheScriptSays) {
    UseGameResources();
    engine.GetOrAddSystem<platform::UiPointerInput>();
    // Created before the game starts, so errors logged while loading count as well.
    platform::LogCapture log;
    ::StartGame(engine);
    ASSERT_TRUE(StepUntil([] {
        auto* level = platform::Scene::FindObjectOfType<InGameController>();
        return level && level->GameState() == GameState::InGame;
    }));
    Steps(30);  // the joystick fades in
    auto* player = platform::Scene::FindObjectOfType<UserUnit>();
    ASSERT_NE(player, nullptr);
    PlayerMovement* movement = player->PlayerMovement();
    ASSERT_NE(movement, nullptr);
    const platform::Vector3 start = movement->transform()->position();

    // S (away from the main construction) for one second, then a one-second mouse drag to the right of the
    // joystick's rest place.
    const long f = platform::Time::frameCount();
    // Script frames are absolute, hence the offsets from f. The key is held from f + 1 to f + 51
    // and the full drag from f + 62 to f + 112: 50 frames each, for 3 units of travel.
    auto script = std::make_unique<platform::InputScript>();
    ASSERT_TRUE(script->Parse(fmt::format("f{} keydown S\nf{} keyup S\nf{} down 360 320\nf{} move 460 320\n"
                                          "f{} move 560 320\nf{} up 560 320\n",
                                          f + 1, f + 51, f + 60, f + 61, f + 62, f + 112),
                              "walk"));
    engine.AddSystem(std::move(script));
    // Stops at f + 55, after the key is released and before the drag begins at f + 60, so each
    // position belongs to one part only.
    Steps(55);
    const platform::Vector3 afterKeys = movement->transform()->position();
    EXPECT_NEAR(afterKeys.z - start.z, -3, 0.15f);
    EXPECT_NEAR(afterKeys.x, start.x, 0.01f);
    // Runs to f + 120, past the release at f + 112, so the input must be back at zero.
    Steps(65);
    const platform::Vector3 end = movement->transform()->position();
    EXPECT_NEAR(end.x - afterKeys.x, 3, 0.2f);
    EXPECT_NEAR(end.z, afterKeys.z, 0.05f);
    EXPECT_NEAR(end.y, 0, 0.05f);
    EXPECT_EQ(movement->InputDirection(), platform::Vector3(0));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
