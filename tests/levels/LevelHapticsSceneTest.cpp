#include "LevelRoad.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "ui/haptics/VibrationEventConfig.h"

namespace {

using LevelHapticsSceneTest = LevelRoad;
using Request = platform::HeadlessHaptics::Request;

bool Felt(const platform::HeadlessHaptics& haptics, const VibrationEventConfig& config) {
    for (const Request& r : haptics.Requests())
        if (r.kind == Request::Kind::Constant && r.amplitude == config.Force() && r.frequency == config.Frequency() &&
            r.duration == config.Time())
            return true;
    return false;
}

// The first level as authored, with the player's vibration switch stored on: mining blocks and delivering the
// things to the site vibrate the device with their authored events.
TEST_F(LevelHapticsSceneTest, MiningAndDeliveringReachTheHaptics) {
    platform::Prefs::SetInt("VIBROENBLDPRFSVL", 1);
    platform::HeadlessHaptics& haptics = platform::Haptics::UseHeadless();
    ASSERT_TRUE(StartGameAt(0));
    auto* mine = platform::Resources::Load<VibrationEventConfig>("Vibrations/MineHit");
    auto* deliver = platform::Resources::Load<VibrationEventConfig>("Vibrations/DropItem");
    ASSERT_TRUE(mine && deliver);
    for (int i = 0; i < 3000 && !(Felt(haptics, *mine) && Felt(haptics, *deliver)) && PlayStep(); ++i) {
    }
    EXPECT_TRUE(Felt(haptics, *mine)) << "mining vibrates";
    EXPECT_TRUE(Felt(haptics, *deliver)) << "delivering vibrates";
}

// With the switch off nothing reaches the device however much the player mines.
TEST_F(LevelHapticsSceneTest, SwitchedOffNothingVibrates) {
    platform::Prefs::SetInt("VIBROENBLDPRFSVL", 0);
    platform::HeadlessHaptics& haptics = platform::Haptics::UseHeadless();
    ASSERT_TRUE(StartGameAt(0));
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(PlayStep());
    EXPECT_TRUE(haptics.Requests().empty());
}

}  // namespace
