/*
 * Measures how far the player walks before and after buying upgrades in a running level, and
 * compares that ratio, the reported speed and the mining bonus with the expected gains.
 */
#include "LevelRoad.h"
#include "frame/money/PlayerMoneyController.h"
#include "player/units/PlayerMovement.h"
#include "progression/CharacterUpgradesController.h"
#include "world/mining/MiningUnit.h"

namespace {

class LevelUpgradesTest : public LevelRoad {
protected:
    // Metres walked in a second of holding the key, after a short start.
    float Walk(platform::KeyCode key) {
        Press(key, true);
        for (int i = 0; i < 10; ++i)
            engine.Step(DT);
        // Measured only after ten steps with the key down, so the start from rest doesn't shorten
        // the distance.
        const platform::Vector3 from = PlayerPosition();
        for (int i = 0; i < 25; ++i)
            engine.Step(DT);
        const float walked = glm::length(PlayerPosition() - from);
        Press(key, false);
        // Lets the player come to rest, so the next walk begins like this one.
        for (int i = 0; i < 25; ++i)
            engine.Step(DT);
        return walked;
    }
    static void Press(platform::KeyCode key, bool down) {
        platform::InputEvent e{down ? platform::InputEvent::Type::KeyDown : platform::InputEvent::Type::KeyUp};
        e.key = key;
        platform::Input::Queue(e);
    }
    static void Buy(UpgradeType type, int levels) {
        // A refused purchase leaves only this helper; the test itself carries on to its checks.
        for (int i = 0; i < levels; ++i)
            ASSERT_TRUE(Game::CharacterUpgradesController()->UpgradeCharacteristics(type, true));
    }
};

// Upgrades bought in the middle of a level apply to the player at once, in the same level.
TEST_F(LevelUpgradesTest, SpeedAndMiningChanceFollowAPurchaseAtOnce) {
    ASSERT_TRUE(StartGameAt(0));
    auto* movement = Player()->GetComponent<PlayerMovement>();
    auto* mining = Player()->GetComponent<MiningUnit>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(mining, nullptr);
    const float baseSpeed = movement->CurrentSpeed();
    const float before = Walk(platform::KeyCode::D);
    // Also keeps the ratio below from dividing by almost nothing if the player was blocked.
    ASSERT_GT(before, 0.5f);
    EXPECT_FLOAT_EQ(mining->upgradesHelper.UpgradedValue, 0);

    Game::PlayerMoneyController()->AddMoney(5000, "test", false);
    Buy(UpgradeType::Speed, 3);
    Buy(UpgradeType::MineExtraChance, 2);

    EXPECT_FLOAT_EQ(movement->CurrentSpeed(), baseSpeed * 1.3f);
    const float after = Walk(platform::KeyCode::A);
    // Both walks last equally long, so their ratio is the speed gain: 2 m before needs 2.5 to 2.7
    // m after.
    EXPECT_NEAR(after / before, 1.3f, 0.05f);
    EXPECT_FLOAT_EQ(mining->upgradesHelper.UpgradedValue, 0.3f);
}

}  // namespace
