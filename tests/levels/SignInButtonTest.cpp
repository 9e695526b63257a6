#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "frame/cloud/AuthenticationController.h"
#include "platform/ui/Canvas.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/settings/SettingsPanel.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using State = AuthenticationController::AuthenticationState;

// The sign-in button of the settings window, as the game starts it: shown while the player is not signed in,
// hidden while a manual sign-in runs and once one has succeeded.
class SignInButtonTest : public LevelRoad {
protected:
    static platform::GameObject* Named(const std::string& name) {
        for (auto* t : GameUIController::Instance()->gameObject()->GetComponentsInChildren<platform::Transform>(true))
            if (t->gameObject()->Name() == name) return t->gameObject();
        return nullptr;
    }
    static AuthenticationController* Auth() { return Game::AuthenticationController(); }
    // Opens the settings window from the HUD and waits until it has faded in.
    bool OpenSettings() {
        Tap(GameUIController::Instance(), "SettingsButton");
        auto* panel = platform::Scene::FindObjectOfType<SettingsPanel>(true);
        return panel && StepUntil([&] { return panel->IsActive() && panel->selfGroup->alpha() >= 1; }, 100);
    }
};

TEST_F(SignInButtonTest, OffersAManualSignInUntilOneSucceeds) {
    struct Case {
        const char* name;
        const char* remote;   // the remote configuration
        const char* outcome;  // the local sign-in's answer
        State atStart;        // the state once the level plays
        State afterPress;     // the state the press leads to
    };
    const Case cases[] = {
        // Cloud saves off: nothing starts at start-up, the button still signs in.
        {"switched off", R"({"useCloudSave": 0})", "success", State::NoN, State::Authenticated},
        // A cancelled sign-in leaves the button for a retry, which fails again here.
        {"cancelled", "{}", "cancel", State::Failed, State::Failed},
    };
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folders.data.Write("kit_remote_config.json", c.remote);
        folders.data.Write("kit_settings.json", std::string(R"({"signInOutcome": ")") + c.outcome + "\"}");
        ASSERT_TRUE(started ? RestartProcess(folders.data.File("prefs.json")) : StartGameAt(0));
        started = true;
        ASSERT_TRUE(StepUntil([&] { return Auth()->State() == c.atStart; }, 10));
        Steps(5);
        EXPECT_EQ(Auth()->State(), c.atStart);
        platform::GameObject* button = Named("SignInButton");
        ASSERT_TRUE(button);
        ASSERT_TRUE(OpenSettings());
        EXPECT_TRUE(button->activeInHierarchy()) << "shown before a sign-in and after a failed one";

        // Each change of state as the button has just been updated for it.
        std::vector<std::pair<State, bool>> seen;
        platform::Subscription heard =
            Auth()->OnChangeState.Subscribe([&](State s) { seen.emplace_back(s, button->activeSelf()); });
        Tap(GameUIController::Instance(), "SignInButton");
        ASSERT_TRUE(StepUntil([&] { return seen.size() >= 2; }, 10));
        Steps(2);
        const bool succeeded = c.afterPress == State::Authenticated;
        const std::vector<std::pair<State, bool>> want = {{State::InProgress, false}, {c.afterPress, !succeeded}};
        EXPECT_EQ(seen, want) << "hidden while it runs; shown again only after a failure";
        EXPECT_EQ(Auth()->Data().HasGoogle(), succeeded);
    }
}

// The open window with the button under the three switches, as the player sees it.
TEST_F(SignInButtonTest, ScreenshotOfTheWindowWithTheButton) {
    folders.data.Write("kit_settings.json", R"({"signInOutcome": "failure"})");
    const bool window = OpenGameWindow(engine);
    if (!window) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(720, 1280); });
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(StepUntil([] { return Auth()->State() == State::Failed; }, 10));
    ASSERT_TRUE(OpenSettings());
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "settings-sign-in.png", pixels, width, height));
    auto* rect = Named("SignInButton")->GetComponent<platform::RectTransform>();
    const platform::UiRect r = rect->ScreenRect();
    int blue = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const unsigned char* p = pixels.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 3;
            blue += std::abs(p[0] - 0x2f) < 20 && std::abs(p[1] - 0x7f) < 20 && std::abs(p[2] - 0xd8) < 20;
        }
    EXPECT_GT(blue, 5000) << "the button is drawn on the window";
}

}  // namespace
