#include "LevelRoad.h"
#include "frame/save/PatternSaveData.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "quests/hud/QuestVisualBlock.h"
#include "quests/hud/QuestsPanel.h"
#include "ui/panels/hints/ShowMeHowPanel.h"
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

struct CounterCase {
    int level;
    const char* shot;
};

class CounterLayoutTest : public ConstructionScreenshotsTest, public testing::WithParamInterface<CounterCase> {
protected:
    static bool Overlap(const platform::UiRect& a, const platform::UiRect& b) {
        return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > 1 &&
               std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > 1;
    }
    static bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
        return inner.xMin() >= outer.xMin() - 1 && inner.xMax() <= outer.xMax() + 1 &&
               inner.yMin() >= outer.yMin() - 1 && inner.yMax() <= outer.yMax() + 1;
    }
    static std::string Text(const platform::UiRect& r) {
        return std::to_string(static_cast<int>(r.xMin())) + "," + std::to_string(static_cast<int>(r.yMin())) + " " +
               std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
    }
    static platform::UiRect ScreenRectOf(platform::Component* part) {
        return part->GetComponent<platform::RectTransform>()->ScreenRect();
    }
    // Where the shown counter widget goes wrong this frame: counters on one another or outside the background, the
    // background off the screen or under the quest block or its hint; empty when it is right or not shown.
    static std::string Fault() {
        ThingsPattern* site = Site();
        auto* info = site ? site->GetComponentInParent<UiThingsPatternInfo>() : nullptr;
        UiThingsPatternInfoElement* element = info ? info->Element() : nullptr;
        if (!element || !element->content->activeInHierarchy() || element->Counters().empty()) return "";
        auto* body = element->content->GetComponent<platform::RectTransform>();
        const platform::UiRect background = body->ScreenRect();
        // The counters' places as the layout gives them, apart from their own pop animation's scale.
        const float scale = background.width / body->rect().width;
        std::vector<platform::UiRect> places;
        for (auto& [kind, counter] : element->Counters()) {
            auto* rect = counter->GetComponent<platform::RectTransform>();
            const platform::Vector2 centre = rect->ScreenRect().center(), size = rect->rect().size() * scale;
            places.emplace_back(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
        }
        for (size_t i = 0; i < places.size(); ++i) {
            if (!Inside(places[i], background))
                return "counter " + Text(places[i]) + " outside its background " + Text(background);
            for (size_t j = i + 1; j < places.size(); ++j)
                if (Overlap(places[i], places[j])) return "counters on one another at " + Text(places[i]);
        }
        const platform::Vector2 screen = platform::UiSystem::Get().ScreenSize();
        if (!Inside(background, platform::UiRect(0, 0, screen.x, screen.y)))
            return "background " + Text(background) + " off the screen";
        if (auto* hud = platform::Scene::FindObjectOfType<QuestsPanel>(true); hud && hud->activeBlock) {
            QuestVisualBlock* block = hud->activeBlock.Get();
            if (block->gameObject()->activeInHierarchy() && Overlap(background, ScreenRectOf(block)))
                return "background " + Text(background) + " under the quest block " + Text(ScreenRectOf(block));
            ShowMeHowPanel* hint = block->showMeHowPanel.Get();
            if (hint && hint->gameObject()->activeInHierarchy() && Overlap(background, ScreenRectOf(hint)))
                return "background " + Text(background) + " under the hint " + Text(ScreenRectOf(hint));
        }
        return "";
    }
};

// From the level's start, as the loading screen goes and the quest block comes, the main construction's counter
// lays its kinds out side by side on a background that spans them, inside the screen and clear of the quest block
// and its hint; the first frame of play and one with the quest block go to out/ for a look.
TEST_P(CounterLayoutTest, CountersSideBySideOnScreenFromTheFirstFrame) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the screen the window shows
    platform::Prefs::SetInt("PP_CLDNX", GetParam().level);
    platform::Prefs::SetInt("BMS_CLDKN", BiomCount());
    platform::Prefs::Save();
    ::StartGame(engine, "Init");
    std::vector<unsigned char> pixels;
    int shown = 0, playing = 0;
    // Each frame is looked at once it has been laid out, from the one the widget first shows in.
    for (int frame = 0; frame < 1500 && playing < 100; ++frame) {
        auto* info = Site() ? Site()->GetComponentInParent<UiThingsPatternInfo>() : nullptr;
        if (info && info->Element() && info->Element()->content->activeInHierarchy()) ++shown;
        if (InGame() && ++playing == 1 && window) {  // the level as its player first sees it
            ASSERT_TRUE(Shot(std::string("counter-start-") + GetParam().shot + ".png", pixels));
        } else {
            engine.Step(DT);
        }
        const std::string fault = Fault();
        ASSERT_TRUE(fault.empty()) << fault << " after " << shown << " frames of the widget";
    }
    EXPECT_GT(shown, 0) << "the counter was shown";
    ASSERT_TRUE(InGame());
    if (window) {
        ASSERT_TRUE(Shot(std::string("counter-quest-") + GetParam().shot + ".png", pixels));
    }
    EXPECT_EQ(Fault(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, CounterLayoutTest,
                         testing::Values(CounterCase{0, "level1"}, CounterCase{6, "highland1"}),
                         [](const testing::TestParamInfo<CounterCase>& info) { return info.param.shot; });

}  // namespace
