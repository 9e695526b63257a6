/*
 * Plays the level at index 0 through its interface, finding HUD objects in the scene and tapping
 * buttons by name. The first test is one long sequence in which each stage starts from the state
 * the last one left: no mount, pig ridden, on foot, then steering. Fades and closing take several
 * frames, so the checks wait with a step limit. The second test swaps the browser launcher for a
 * recorder.
 */
#include "LevelRoad.h"
#include "platform/core/Resources.h"
#include "platform/services/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/mounts/MountSelectButton.h"
#include "ui/panels/mounts/MountsButtonController.h"
#include "ui/panels/mounts/MountsSelectBlock.h"
#include "ui/widgets/Joystick.h"

#include <glm/glm.hpp>

namespace {

// The riding-animal and help buttons of the level's HUD as the game starts it: hidden until the player owns a mount,
// then it opens a block that mounts, dismounts and closes when the player steers.
class MountsHudTest : public LevelRoad {
protected:
    // The true argument makes the search include inactive objects; the button starts switched off
    // and would not be found otherwise.
    static MountsButtonController* HudButton() {
        return platform::Scene::FindObjectOfType<MountsButtonController>(true);
    }
    static MountsSelectBlock* Block() { return platform::Scene::FindObjectOfType<MountsSelectBlock>(true); }
    static RidingAnimalAspectConfig* Pig() {
        return platform::Resources::Load<RidingAnimalAspectConfig>("Configs/Aspects/PigAspectConfig");
    }
    static RidingAnimalsController* Animals() { return Game::RidingAnimalsController(); }
    // Being active is not enough: the canvas must also have reached full alpha, so a tap never
    // lands halfway through the fade.
    static bool Open() { return Block()->IsActive() && Block()->selfCanvas->alpha() >= 1; }
    static bool Closed() { return !Block()->gameObject()->activeSelf(); }
    // A tap on what was switched on since the interface last laid itself out.
    static void TapLaidOut(platform::Component* within, const std::string& button) {
        platform::UiSystem::Get().Layout();
        Tap(within, button);
    }
};

TEST_F(MountsHudTest, ButtonAppearsWithTheFirstMountAndTheBlockChoosesAndCloses) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(HudButton() && Block() && Pig());
    EXPECT_FALSE(HudButton()->gameObject()->activeSelf()) << "no mount yet";
    EXPECT_TRUE(Closed());

    Animals()->AddMounts({Pig()}, false);
    ASSERT_TRUE(StepUntil(
        [] { return HudButton()->gameObject()->activeSelf() && HudButton()->selfCanvas->alpha() >= 1; }, 100));
    // Nothing was tapped yet, so adding the first mount also puts the player on it.
    EXPECT_EQ(Animals()->ActiveAnimal(), Pig());

    TapLaidOut(GameUIController::Instance(), "MountsButton");
    ASSERT_TRUE(StepUntil(Open, 100));
    // The order of mountButtons matters here: index 0 is going on foot and index 1 is the pig, the
    // only mount added.
    auto* onFoot = Block()->mountButtons[0].Get();
    auto* pig = Block()->mountButtons[1].Get();
    EXPECT_EQ(pig->buttonImage->sprite, pig->activeSprite);
    EXPECT_EQ(onFoot->buttonImage->sprite, onFoot->deactivatedSprite);

    pig->Click();  // already ridden: nothing, the block stays
    Steps(2);
    EXPECT_TRUE(Block()->IsActive());
    TapLaidOut(Block(), "OnFoot");
    ASSERT_TRUE(StepUntil(Closed, 100)) << "a change of mount closes the block";
    EXPECT_EQ(Animals()->ActiveAnimal(), nullptr);
    // The sprite is read after the block has closed, so the buttons must follow the change of
    // mount even while hidden.
    EXPECT_EQ(onFoot->buttonImage->sprite, onFoot->activeSprite);

    // steering closes it
    TapLaidOut(GameUIController::Instance(), "MountsButton");
    ASSERT_TRUE(StepUntil(Open, 100));
    auto* joystick = platform::Scene::FindObjectOfType<Joystick>();
    ASSERT_TRUE(joystick);
    Steps(5);
    EXPECT_TRUE(Block()->IsActive()) << "standing still keeps it open";
    // The target is taken anew 5 units ahead of the player at each step, so the pilot never
    // arrives and the stick stays pushed until the block closes.
    ASSERT_TRUE(StepUntil(
        [&] {
            return !pilot.Steer(PlayerPosition(), PlayerPosition() + platform::Vector3(5, 0, 0), 0.1f) &&
                   !Block()->IsActive();
        },
        20));
    // Read before the release below, while the stick is still pushed.
    EXPECT_GT(glm::length(joystick->Direction()), 0.245f);
    pilot.Release();
    ASSERT_TRUE(StepUntil(Closed, 100));
    EXPECT_TRUE(HudButton()->gameObject()->activeSelf()) << "the button stays for the rest of the scene";
}

// The "?" button beside the settings button opens the kit's support page.
TEST_F(MountsHudTest, HelpButtonOpensTheSupportPage) {
    // Written before the game starts, so the link is in place when the kit's settings are read.
    folders.data.Write("kit_settings.json", R"({"supportPageLink": "https://support.example/blockyard"})");
    std::vector<std::string> opened;
    platform::Browser::SetLauncher([&](const std::vector<std::string>& argv) {
        // The link is the last argument of the launch command; returning true reports a successful
        // launch without starting a browser.
        opened.push_back(argv.back());
        return true;
    });
    ASSERT_TRUE(StartGameAt(0));
    TapLaidOut(GameUIController::Instance(), "HelpButton");
    Steps(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://support.example/blockyard");
}

}  // namespace
