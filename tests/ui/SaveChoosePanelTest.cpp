#include "ScreenshotSupport.h"
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSaveFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/settings/SaveChoosePanel.h"

#include <ctime>

using platform::Json;

namespace {

SaveChoosePanel* Panel() {
    return platform::Scene::FindObjectOfType<SaveChoosePanel>();
}

}  // namespace

class SaveChoosePanelTest : public CloudSaveFixture {};

TEST_F(SaveChoosePanelTest, TheChoiceShowsBothSnapshotsPausesAndClosesOnAPress) {
    // 2026-03-04 05:06 UTC in the stored form (ticks since year 1, UTC kind).
    const int64_t ticks = 621355968000000000LL + int64_t(1772600760) * 10000000LL;
    Seed({{"save", "SaveMeta", Json{{"DeviceId", "another-device"}, {"SaveTime", ticks | (int64_t(1) << 62)}}.dump(),
           "", ""},
          {"save", "MainData", Json{{"LevelIndex", 3}, {"Money", 35}}.dump(), "", ""}});
    platform::Prefs::SetInt("PP_CLDNX", 1);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    platform::Prefs::SetInt("Fpsfmnk", 120);
    WriteSettings();
    bool window = OpenGameWindow(engine);
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->Elements().size() == 2; }));
    EXPECT_EQ(platform::Time::timeScale(), 0) << "the game stands still while the choice is open";
    EXPECT_NE(engine.Scenes().ActiveSceneName(), "Init") << "the choice waits for the first level";

    SaveChooseElement* device = Panel()->Elements()[0].Get();
    SaveChooseElement* cloud = Panel()->Elements()[1].Get();
    EXPECT_EQ(device->saveTypeText->text(), "Device");
    EXPECT_EQ(device->levelIndexText->text(), "Level 2");
    EXPECT_EQ(device->moneyText->text(), "120");
    EXPECT_TRUE(device->lowPriorityObjects[0]->activeSelf());
    EXPECT_FALSE(device->hiPriorityObjects[0]->activeSelf());
    EXPECT_EQ(cloud->saveTypeText->text(), "Cloud");
    EXPECT_EQ(cloud->levelIndexText->text(), "Level 4");
    EXPECT_EQ(cloud->moneyText->text(), "35");
    EXPECT_TRUE(cloud->hiPriorityObjects[0]->activeSelf());
    std::time_t seconds = 1772600760;
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[16], clock[8];
    std::strftime(date, sizeof date, "%m.%d.%Y", &local);
    std::strftime(clock, sizeof clock, "%H:%M", &local);
    EXPECT_EQ(cloud->dateTexts[0]->text(), date);
    EXPECT_EQ(cloud->clockTexts[0]->text(), clock);

    if (window) {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(TakeScreenshot(engine, 0.02, "save-choose-panel.png", pixels, w, h));
    }

    cloud->OnClickSelect();
    ASSERT_TRUE(RunUntil([] { return !Panel(); }));
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 35);
    ASSERT_TRUE(RunUntil([&] { return engine.Scenes().ActiveSceneName() == "Level3" && InGame(); }))
        << engine.Scenes().ActiveSceneName() << " " << platform::Time::timeScale() << " " << (Level() != nullptr);
    auto choice = EventParams("qvs_select_progress");
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice[0]["result"], "server");
}

TEST(SaveChooseElementTest, AStoredTimeOfZeroShowsTheCurrentDate) {
    auto [date, clock] = SaveChooseElement::DateAndClock(0);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "%m.%d.%Y", &local);
    EXPECT_EQ(date, expected);
    EXPECT_EQ(clock.size(), 5u);
}

class SaveChoosePanelWithoutTemplateTest : public GameFixture {};

TEST_F(SaveChoosePanelWithoutTemplateTest, CallsBackAtOnceWithNoneAndNeverPauses) {
    TovikApp::init();
    Game::Init();  // the empty resources folder: no interface templates
    int calls = 0;
    const CloudSave* got = reinterpret_cast<const CloudSave*>(1);
    SaveChoosePanel::ShowChoose(CloudSave{}, CloudSave{}, [&](const CloudSave* save) {
        ++calls;
        got = save;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_FALSE(Panel());
}
