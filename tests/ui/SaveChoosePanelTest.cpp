/*
 * Tests the choice between the save on the device and the one in the cloud, from the two entries
 * on screen to the game continuing with the chosen progress. The main case seeds both saves before
 * the game starts, reads the open panel, presses the cloud entry and follows the game into its
 * level. The smaller cases take away the stored time, the preview stage or the panel's template,
 * and check that the player is not left stuck. The pause and the borrowed preview stages are
 * shared state, so closing the panel has to give both back.
 */
#include "ScreenshotSupport.h"
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSaveFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/settings/SaveChoosePanel.h"
#include "ui/previews/CharacterPreviewCamera.h"

#include <ctime>

using platform::Json;

namespace {

// Finds the panel among the active objects, or gives null when none is open. The tests use that
// null as the sign that the choice has closed.
SaveChoosePanel* Panel() {
    return platform::Scene::FindObjectOfType<SaveChoosePanel>();
}

}  // namespace

class SaveChoosePanelTest : public CloudSaveFixture {};

// The two saves differ in every value shown, so entries that were swapped or filled from one
// source would be noticed. The device has level index 1 and 120 coins; the cloud has level index 3
// and 35 coins.
TEST_F(SaveChoosePanelTest, TheChoiceShowsBothSnapshotsPausesAndClosesOnAPress) {
    // 2026-03-04 05:06 UTC in the stored form (ticks since year 1, UTC kind).
    const int64_t ticks = 621355968000000000LL + int64_t(1772600760) * 10000000LL;
    // Bit 62 of the stored time marks it as UTC. It has to be masked off before the ticks are
    // turned into a date, or the result would lie thousands of years ahead.
    Seed({{"save", "SaveMeta", Json{{"DeviceId", "another-device"}, {"SaveTime", ticks | (int64_t(1) << 62)}}.dump(),
           "", ""},
          {"save", "MainData", Json{{"LevelIndex", 3}, {"Money", 35}}.dump(), "", ""}});
    platform::Prefs::SetInt("PP_CLDNX", 1);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    platform::Prefs::SetInt("Fpsfmnk", 120);
    WriteSettings();
    // Drawing needs a real window, which not every machine can open. The result is kept so that
    // the pixel checks can be left out while the rest of the test still runs.
    bool window = OpenGameWindow(engine);
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->Elements().size() == 2; }));
    EXPECT_EQ(platform::Time::timeScale(), 0) << "the game stands still while the choice is open";
    EXPECT_NE(engine.Scenes().ActiveSceneName(), "Init") << "the choice waits for the first level";

    SaveChooseElement* device = Panel()->Elements()[0].Get();
    SaveChooseElement* cloud = Panel()->Elements()[1].Get();
    EXPECT_EQ(device->saveTypeText->text(), "Device");
    // The captions count from one while the stored index counts from zero: index 1 is shown as
    // Level 2, and index 3 in the cloud as Level 4.
    EXPECT_EQ(device->levelIndexText->text(), "Level 2");
    EXPECT_EQ(device->moneyText->text(), "120");
    EXPECT_TRUE(device->lowPriorityObjects[0]->activeSelf());
    EXPECT_FALSE(device->hiPriorityObjects[0]->activeSelf());
    EXPECT_EQ(cloud->saveTypeText->text(), "Cloud");
    EXPECT_EQ(cloud->levelIndexText->text(), "Level 4");
    EXPECT_EQ(cloud->moneyText->text(), "35");
    EXPECT_TRUE(cloud->hiPriorityObjects[0]->activeSelf());
    // The expected texts go through the local time zone, as the entry's texts do, so the test does
    // not depend on where it runs. The buffers have room for the 10 characters of the date and the
    // 5 of the clock plus the closing zero.
    std::time_t seconds = 1772600760;
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[16], clock[8];
    std::strftime(date, sizeof date, "%m.%d.%Y", &local);
    std::strftime(clock, sizeof clock, "%H:%M", &local);
    EXPECT_EQ(cloud->dateTexts[0]->text(), date);
    EXPECT_EQ(cloud->clockTexts[0]->text(), clock);

    // Each entry films the figure on a stage of its own, into a texture of its image's size.
    CharacterPreviewCamera* devicePreview = device->PreviewCamera();
    CharacterPreviewCamera* cloudPreview = cloud->PreviewCamera();
    ASSERT_TRUE(devicePreview && cloudPreview);
    // A shared stage would show the same figure in both entries, since each image displays what
    // its own camera renders.
    EXPECT_NE(devicePreview, cloudPreview);
    for (SaveChooseElement* entry : {device, cloud}) {
        EXPECT_TRUE(entry->characterPreviewImage->gameObject()->activeInHierarchy());
        EXPECT_EQ(entry->characterPreviewImage->texture.Get(),
                  static_cast<platform::Object*>(entry->PreviewCamera()->GetRenderTexture()));
        EXPECT_EQ(entry->PreviewCamera()->GetRenderTexture()->width(), 320);
        EXPECT_TRUE(entry->PreviewCamera()->CharacterObject());
    }

    // Looks at real pixels, which the object checks above cannot replace: a camera can have a
    // texture and a character and still render nothing.
    if (window) {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(TakeScreenshot(engine, 0.02, "save-choose-panel.png", pixels, w, h));
        for (SaveChooseElement* entry : {device, cloud}) {
            platform::Texture2D picture;
            // Counts the mostly opaque pixels, which belong to the figure, and wants more than a
            // tenth of the picture. At 320 by 400, for example, that would be more than 12800
            // pixels.
            ASSERT_TRUE(entry->PreviewCamera()->GetRenderTexture()->ReadPixels(picture));
            int figure = 0;
            for (const platform::Color& c : picture.GetPixels())
                if (c.a > 0.5f) ++figure;
            EXPECT_GT(figure, picture.width() * picture.height() / 10) << "the figure, not the clear colour";
        }
    }

    // From here on the two preview pointers outlive the panel. They can still be read because the
    // stages are only deactivated when they are returned, not destroyed.
    cloud->OnClickSelect();
    ASSERT_TRUE(RunUntil([] { return !Panel(); }));
    EXPECT_FALSE(devicePreview->gameObject()->activeSelf()) << "the stages go back to the factory";
    EXPECT_FALSE(cloudPreview->gameObject()->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1);
    // The balance has changed from the device's 120 to the cloud's 35, so the choice replaces the
    // local money and does not add to it.
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 35);
    ASSERT_TRUE(RunUntil([&] { return engine.Scenes().ActiveSceneName() == "Level3" && InGame(); }))
        << engine.Scenes().ActiveSceneName() << " " << platform::Time::timeScale() << " " << (Level() != nullptr);
    auto choice = EventParams("qvs_select_progress");
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice[0]["result"], "server");
}

// A save without a time passes 0, which would otherwise come out as a date in year 1. The clock is
// checked by its length only, because the minute may change between the two readings of the time.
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

class SaveChooseElementWithoutPreviewTest : public GameFixture {};

// Without a preview stage to borrow the entry shows its texts and hides the figure's image.
TEST_F(SaveChooseElementWithoutPreviewTest, TheEntryShowsWithoutTheFigure) {
    // The game starts without the authored resources, so there is no stage template to load and
    // the entry has to manage without one.
    Game::Init();
    auto* element = platform::GameObject::Create("Entry")->AddComponent<SaveChooseElement>();
    auto* image = platform::GameObject::Create("Figure")->AddComponent<platform::RawImage>();
    // Only the image and the money text are assigned. Initialize must therefore cope with the
    // texts that are left unset, besides the missing stage.
    element->characterPreviewImage = image;
    element->moneyText = platform::GameObject::Create("Money")->AddComponent<platform::Text>();
    CloudSave save;
    save.MainData.Money = 42;
    platform::LogCapture log;
    element->Initialize(save);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no character preview template"));
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_EQ(element->PreviewCamera(), nullptr);
    EXPECT_EQ(element->moneyText->text(), "42");
}

class SaveChoosePanelWithoutTemplateTest : public GameFixture {};

TEST_F(SaveChoosePanelWithoutTemplateTest, CallsBackAtOnceWithNoneAndNeverPauses) {
    TovikApp::init();
    Game::Init();  // the empty resources folder: no interface templates
    int calls = 0;
    // Starts as a pointer that is not null and is never followed. Only a callback that really
    // passes null can turn it into the expected value.
    const CloudSave* got = reinterpret_cast<const CloudSave*>(1);
    SaveChoosePanel::ShowChoose(CloudSave{}, CloudSave{}, [&](const CloudSave* save) {
        ++calls;
        got = save;
    });
    // No frame has run since the call, so the answer came from inside ShowChoose. A start-up
    // waiting for the choice goes on at once with the save it has.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_FALSE(Panel());
}
