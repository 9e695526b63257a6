#include "LevelRoad.h"
#include "frame/save/PatternSaveData.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/Graphic.h"
#include "ui/widgets/UiThingCounter.h"
#include "ui/widgets/UiThingsPatternInfo.h"
#include "ui/widgets/UiThingsPatternInfoElement.h"

#include "ScreenshotSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ConstructionScreenshotsTest : public LevelRoad {
protected:
    bool Shot(const std::string& name, std::vector<unsigned char>& pixels) {
        int width = 0, height = 0;
        return TakeScreenshot(engine, DT, name, pixels, width, height);
    }
};

// The first level's main construction seen from its front, half filled with its counter widget over it, and
// filled; the frames go to out/ for a look.
TEST_F(ConstructionScreenshotsTest, HalfFilledAndFilledMainConstruction) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(0));
    ThingsPattern* site = Site();
    ASSERT_NE(site, nullptr);

    // The player stands before the site's front, outside its delivery volume.
    const platform::Vector3 front = site->GetComponentInParent<UiThingsPatternInfo>()->TargetTransform()->position();
    Player()->transform()->SetPosition(front + platform::Vector3(0, 0, -5));
    PatternSaveData half;
    int nodes = 0;
    for (const auto& [kind, list] : site->NodesMap())
        nodes += static_cast<int>(list.size());
    for (uint16_t i = 0; i < nodes / 2; ++i)
        half.Indexes.push_back(i);
    site->ApplySaveData(half);
    Steps(60, DT);  // the things land, the camera follows and the loading screen is gone

    auto* info = site->GetComponentInParent<UiThingsPatternInfo>();
    UiThingsPatternInfoElement* element = info->Element();
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->content->activeSelf());
    int shown = 0;
    for (auto& [kind, counter] : element->Counters())
        shown += std::stoi(counter->counterText->text());
    EXPECT_EQ(shown, nodes - nodes / 2);

    std::vector<unsigned char> halfFilled, filled;
    ASSERT_TRUE(Shot("construction-half.png", halfFilled));
    site->ForceFill();
    Steps(25, DT);
    EXPECT_TRUE(site->IsCompleted());
    EXPECT_FALSE(element->content->activeSelf()) << "nothing left to bring";
    ASSERT_TRUE(Shot("construction-filled.png", filled));
    EXPECT_NE(halfFilled, filled);
}

}  // namespace
