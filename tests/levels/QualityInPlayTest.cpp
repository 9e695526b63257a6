#include "LevelRoad.h"
#include "frame/GlobalConstants.h"
#include "frame/quality/QualityController.h"
#include "platform/render/QualitySettings.h"

#include <vector>

namespace {

class QualityInPlayTest : public LevelRoad {
protected:
    static int Step() { return Game::QualityController()->CurrentIndex(); }
};

// The game as it starts on a slow device: level 1 played at 16 frames a second steps down through the authored
// steps, each with a cheaper renderer; the next start tries one step better than the one stored.
TEST_F(QualityInPlayTest, SlowPlayStepsDownAndTheNextStartTriesOneBetter) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_EQ(Step(), 0);
    const std::vector<QualityInfo> steps = Game::QualityController()->Qualities();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_TRUE(platform::QualitySettings::shadowsEnabled());
    for (int i = 0; i < 300; ++i)
        engine.Step(1.0 / 16);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), steps[2].QualityIndex);
    EXPECT_FALSE(platform::QualitySettings::shadowsEnabled()) << "the cheapest step draws no shadows";
    EXPECT_EQ(platform::Prefs::GetInt(GlobalConstants::SELECTED_QUALITY), 2);

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), steps[1].QualityIndex);
    for (int i = 0; i < 300; ++i)
        engine.Step(0.04);
    EXPECT_EQ(Step(), 1) << "25 frames a second keep the step";
}

}  // namespace
