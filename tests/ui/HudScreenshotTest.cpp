/*
 * Draws the real level interface into an offscreen window and judges the result by its pixels.
 * SetUp opens the window, wires up rendering, starts the game and loads the interface template; a
 * test then drives the panels, steps time on and calls Shot. Shot fills the shared pixel buffer,
 * which At and Count read at positions taken from the elements' current screen rectangles. So a
 * shot must come before any pixel check, with no further frame in between, or layout and picture
 * would no longer match. Without a GL context the tests are skipped.
 */
#include "ScriptedAdPresenter.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/kit/TovikApp.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiPass.h"
#include "platform/render/Window.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/finish/MineGameFinishPanel.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/panels/settings/SettingsButtonPanel.h"
#include "ui/panels/settings/SettingsPanel.h"

#include "ScreenshotSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The level's interface from its template over a plain sky, drawn into an offscreen portrait frame; the shots go
// to out/ for a look.
class HudScreenshotTest : public GameFixture {
protected:
    static constexpr int W = 720, H = 1280;

    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        // The last argument 0 keeps a driver already chosen in the environment. It has to come
        // before the window is opened, since SDL reads it when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto window = Window::Open("Blockyard", W, H, false);
        // A skip in SetUp leaves out the test body but TearDown still runs, so TearDown must not
        // rely on ui or block.
        if (!window) GTEST_SKIP() << "no GL context";
        engine.GetOrAddSystem<RenderSystem>();
        UiPass::Install(engine.GetOrAddSystem<UiSystem>());
        // The window is an engine system too; release hands its ownership to the engine, and the
        // local pointer is empty afterwards.
        engine.AddSystem(std::unique_ptr<EngineSystem>(window.release()));

        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        // A blue of 0.85 is about 217 of 255, far over the limit of 90 in Gold, so bare sky is
        // never taken for a coin.
        camera->backgroundColor = Color(0.3f, 0.55f, 0.85f, 1);

        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        TovikApp::init();
        Game::Init();
        Game::LevelsController()->SetCurrent(Game::LevelsController()->GetLevelAt(0));
        // The starting sum the coin test builds on: 1000 plus 150 gives its 1150.
        Game::PlayerMoneyController()->SetMoneyCount(1000);
        Instantiate(Resources::LoadTemplate("templates/ui/LevelUI"));
        engine.Step(0.02);
        ui = GameUIController::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ui and
        // block without checking them again.
        ASSERT_TRUE(ui);
        block = ui->MoneyBlock();
        ASSERT_TRUE(block);
    }
    void TearDown() override {
        UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }

    // Writes the next frame under out/ and reads it back.
    bool Shot(const std::string& name) {
        int w = 0, h = 0;
        // The size check protects At, which computes its index from W and H and not from the real
        // size of the image.
        return TakeScreenshot(engine, 0.02, name, pixels, w, h) && w == W && h == H;
    }
    // The pixel under a screen point (y up, as the interface counts).
    Rgb At(Vector2 screen) const {
        // Image rows run from the top down, so y is flipped: screen y 0 reads row 1279 and y 1279
        // reads row 0. There is no range check here, so callers must pass a point inside the
        // frame.
        int x = static_cast<int>(screen.x), y = H - 1 - static_cast<int>(screen.y);
        const unsigned char* p = pixels.data() + (static_cast<size_t>(y) * W + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // For example (224, 160, 16) passes, while white fails on its blue and a pure red on its
    // green.
    static bool Gold(Rgb c) { return c.r > 200 && c.g > 120 && c.g < c.r && c.b < 90; }
    // Pixels of a screen rectangle that pass a test.
    template <class P>
    int Count(UiRect r, P test) const {
        int n = 0;
        // Edges are cut to whole pixels, so a span from 10.6 to 20.4 covers columns 10 to 19.
        // Parts outside the frame are skipped, and each pixel is sampled at its centre.
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                if (x >= 0 && y >= 0 && x < W && y < H && test(At({x + 0.5f, y + 0.5f}))) ++n;
        return n;
    }
    static RectTransform* Named(Component* within, const std::string& name) {
        // The true includes inactive objects. The first match wins if a name occurs twice, and
        // null comes back if there is none, so callers assert on the result.
        for (Transform* t : within->gameObject()->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->Name() == name) return t->gameObject()->GetComponent<RectTransform>();
        return nullptr;
    }

    ScriptedAdPresenter presenter;
    GameUIController* ui = nullptr;
    MoneyInfoBlock* block = nullptr;
    std::vector<unsigned char> pixels;
};

TEST_F(HudScreenshotTest, CoinsInFlightTowardTheCounter) {
    // Without this the counter would follow AddMoney at once, and the check that it waits for the
    // coins would fail.
    block->IgnoreMoneyChange();
    Game::PlayerMoneyController()->AddMoney(150, "test", false);
    // The coins start at half the width and 0.35 of the height, (360, 448), well away from the
    // counter.
    block->SpawnMoneyAt(Vector3(W * 0.5f, H * 0.35f, 0), 150, 10);
    Steps(20);  // grown to full size, still on their way
    ASSERT_GT(block->flyingMoneyController.ActiveCount(), 0);
    ASSERT_TRUE(Shot("hud-coins.png"));

    RectTransform* icon = Named(block, "Icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(Gold(At(icon->ScreenRect().center()))) << "the counter's coin";
    RectTransform* count = Named(block, "Count");
    UiRect numberArea = count->ScreenRect();
    EXPECT_GT(Count(numberArea, [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 120; }), 100)
        << "the number is drawn";
    // The balance is already 1000 + 150 = 1150; a lower number on screen means that not every coin
    // has been counted in yet.
    EXPECT_LT(std::stoi(block->counterText->text()), 1150) << "the counter waits for the coins";

    int goldCoins = 0;
    for (const auto& coin : block->flyingMoneyController.active) {
        auto* rect = coin.Transform->gameObject()->GetComponent<RectTransform>();
        UiRect onScreen = rect->ScreenRect();
        // Coins still smaller than 20 pixels are too small to sample well, and one over the
        // counter's icon would be confused with the gold of the icon itself.
        if (onScreen.width < 20 || icon->ScreenRect().Contains(onScreen.center())) continue;
        if (Gold(At(onScreen.center()))) ++goldCoins;
    }
    EXPECT_GT(goldCoins, 0) << "a coin in flight";
}

TEST_F(HudScreenshotTest, FinishPanelWithItsRewardAndNextButton) {
    // The root returns a more general panel type; the cast gives null if the template holds
    // another kind, and the assert stops there.
    auto* panel = dynamic_cast<MineGameFinishPanel*>(ui->FinishPanel());
    ASSERT_TRUE(panel);
    panel->Show();
    // 150 steps of 0.02 s are 3 s.
    Steps(150);  // the next-level button fades in after its delay
    ASSERT_TRUE(Shot("finish-panel.png"));

    auto near = [](Rgb want) {
        // Builds a colour test with a tolerance of 19 per channel, so a wanted red of 224 accepts
        // 205 to 243. The colour is copied because the returned lambda outlives the parameter.
        return [want](Rgb c) {
            return std::abs(c.r - want.r) < 20 && std::abs(c.g - want.g) < 20 && std::abs(c.b - want.b) < 20;
        };
    };
    RectTransform* board = Named(panel, "Board");
    RectTransform* reward = Named(panel, "Reward");
    RectTransform* multiply = Named(panel, "MultiplyButton");
    RectTransform* next = Named(panel, "NextButton");
    ASSERT_TRUE(board && reward && multiply && next);
    EXPECT_GT(Count(board->ScreenRect(), near({0xff, 0xf3, 0xd6})), 1000) << "the board";
    // The floor is lower than for the solid shapes because glyphs cover just a part of their
    // rectangle.
    EXPECT_GT(Count(reward->ScreenRect(), near({0xe0, 0xa0, 0x10})), 200) << "the reward amount";
    EXPECT_GT(Count(multiply->ScreenRect(), near({0x3f, 0xae, 0x4a})), 1000) << "the multiply button";
    EXPECT_GT(Count(next->ScreenRect(), near({0x2f, 0x7f, 0xd8})), 1000) << "the next-level button";
    EXPECT_EQ(panel->moneyCountText->text(), "+100");
}

TEST_F(HudScreenshotTest, SettingsWindowOpenWithItsThreeSwitches) {
    RectTransform* button = Named(ui, "SettingsButton");
    ASSERT_TRUE(button);
    auto* settingsButton = button->gameObject()->GetComponent<SettingsButtonPanel>();
    ASSERT_TRUE(settingsButton && settingsButton->settings);
    // Changed before the window opens, so the sound switch has to show the stored setting and not
    // a fixed default.
    Game::PlayerData()->GameSettings.SetSfxEnabled(false);
    settingsButton->Click();
    Steps(30);  // faded in
    ASSERT_TRUE(Shot("settings.png"));

    auto near = [](Rgb want) {
        return [want](Rgb c) {
            return std::abs(c.r - want.r) < 20 && std::abs(c.g - want.g) < 20 && std::abs(c.b - want.b) < 20;
        };
    };
    SettingsPanel* panel = settingsButton->settings.Get();
    RectTransform* board = Named(panel, "Board");
    ASSERT_TRUE(board);
    EXPECT_GT(Count(board->ScreenRect(), near({0xff, 0xf3, 0xd6})), 10000) << "the window";
    for (const char* row : {"MusicToggle", "SoundToggle", "VibrationToggle"}) {
        SCOPED_TRACE(row);
        RectTransform* toggle = Named(panel, row);
        ASSERT_TRUE(toggle);
        // Sound is off because of the call above. Vibration is expected off without being set
        // here, so that row rests on the settings a new game starts with.
        const bool on = std::string(row) == "MusicToggle";
        auto* knob = toggle->transform()->Find("Track/Knob")->gameObject()->GetComponent<RectTransform>();
        const Rgb want = on ? Rgb{0x3f, 0xae, 0x4a} : Rgb{0x9a, 0x9a, 0x9a};
        // The green and the grey differ by 91 in red, far beyond the tolerance, so a knob in the
        // wrong state cannot pass.
        EXPECT_GT(Count(knob->ScreenRect(), near(want)), 400) << "the knob shows the switch";
    }
    EXPECT_GT(Count(button->ScreenRect(), near({0xff, 0xff, 0xff})), 50) << "the button over the window";
}

}  // namespace
