#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "platform/core/Time.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Graphic.h"
#include "progression/InterstitialsController.h"
#include "ui/FadeUI.h"
#include "world/mining/MiningUnitInterstitialController.h"

#include <chrono>
#include <functional>

namespace {

// Also notes the moment the placeholder closes, just before the game hears of it.
class ClosingPresenter : public ScriptedAdPresenter {
public:
    std::function<void()> onClose;
    void Close() override {
        ScriptedAdPresenter::Close();
        if (onClose) onClose();
    }
};

class MiningInterstitialTest : public LevelRoad {
protected:
    void TearDown() override {
        platform::Time::SetWallClock(nullptr);
        LevelRoad::TearDown();
    }
    // The overlay's "AD BREAK" title is on screen.
    static bool AdBreakShown(FadeUI* fade) {
        for (auto* text : fade->gameObject()->GetComponentsInChildren<platform::Text>(false))
            if (text->text() == "AD BREAK" && text->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    // The blocks of a kind standing in the level's zones.
    static int BlocksOf(const ThingConfig* kind) {
        int n = 0;
        for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
            for (const auto& layer : zone->Blocks())
                for (const auto& block : layer)
                    n += block.Thing && block.Thing->Config() == kind ? 1 : 0;
        return n;
    }
    ClosingPresenter presenter;
};

// The game's own pacing: a player who mines past the first gate sees the countdown overlay, then the
// advertisement; on its close the overlay goes and the player gets one thing of the kind mined per second.
TEST_F(MiningInterstitialTest, MiningPastTheFirstGateShowsTheAdBreakThenTheAdvertisementAndPaysBack) {
    folders.data.Write("kit_settings.json", R"({"interstitialSeconds": 1})");
    const auto base = std::chrono::system_clock::from_time_t(1767009600);
    platform::Time::SetWallClock([base] {
        return base + std::chrono::milliseconds(static_cast<long long>(platform::Time::unscaledTimeAsDouble() * 1000));
    });
    VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    presenter.action = platform::AdAction::Close;
    const bool drawn = OpenGameWindow(engine);
    ASSERT_TRUE(StartGameAt(0));
    auto* miner = Player()->GetComponent<MiningUnitInterstitialController>();
    FadeUI* fade = Game::FadeUI();
    InterstitialsController* ads = Game::InterstitialsController();
    ASSERT_TRUE(miner && fade && ads);
    ASSERT_TRUE(ads->info.showOnMine);

    Steps(850, 0.1);  // standing still for 85 s
    EXPECT_TRUE(presenter.opened.empty());
    bool noticed = false;
    for (int i = 0; i < 5000 && !noticed; ++i) {
        if (!PlayStep()) break;
        noticed = fade->gameObject()->activeSelf();
    }
    ASSERT_TRUE(noticed);
    EXPECT_GE(platform::Time::time(), 90.0f);
    EXPECT_TRUE(presenter.opened.empty());
    ThingConfig* kind = miner->LastMiningItemConfig();
    ASSERT_NE(kind, nullptr);
    pilot.Release();
    ASSERT_TRUE(StepUntil([&] { return AdBreakShown(fade); }, 100));

    int atClose = -1, paid = -1, blocksAtClose = -1;
    presenter.onClose = [&] {
        atClose = Backpack()->CountOfThings(kind);
        blocksAtClose = BlocksOf(kind);
    };
    platform::Subscription heard = ads->OnInterstitialTimePassed.Subscribe([&](int n) { paid = n; });
    ASSERT_TRUE(StepUntil([&] { return !presenter.opened.empty(); }, 1000));
    EXPECT_EQ(presenter.opened[0].placement, "ad_interstitial_mining");
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return presenter.closes == 1; }, 1000));
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_EQ(ads->CountOfShowsInterstitials(), 1);
    EXPECT_GE(paid, 3);  // the countdown and the advertisement's own second
    EXPECT_EQ(Backpack()->CountOfThings(kind), atClose + paid);
    EXPECT_EQ(BlocksOf(kind), blocksAtClose - paid) << "what was paid comes out of the level's zone";
    if (drawn) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, "mining-paid-back.png", pixels, width, height));
    }
}

}  // namespace
