/*
 * Drives the rewarded-boost popup through real game templates, with a scripted presenter standing
 * in for the advertisement. The fixture builds the interface and the player, then records the
 * panel's taken and hide signals in one list, so tests can check their order as well as their
 * presence. A test offers a boost config, then either refuses it or watches an advertisement whose
 * outcome it picks. Results are read from the panel, the player's aspects, the saved preferences
 * and the signal list.
 */
#include "ScriptedAdPresenter.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/services/KitStandIn.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Graphic.h"
#include "progression/RewardedController.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/BackpackAspectConfig.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/previews/UnlockableCameraBlock.h"

#include <string>
#include <vector>

using namespace platform;
using RewardType = RewardedController::RewardType;

namespace {

// The level's interface and the player from the game's own templates, with the game's boosts.
class AdsItemPanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        // The tween system must exist before an advertisement closes: the engine's system list may not grow
        // while the kit's system runs.
        TweenSystem::Get();
        // Goes to the file before this method first touches the kit, so the setting is already
        // there whenever the kit reads it.
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        TovikApp::init();
        Game::Init();
        Instantiate(Resources::LoadTemplate("templates/ui/LevelUI"));
        aspects = Instantiate(Resources::LoadTemplate("templates/Player"))->GetComponent<CharacterAspectsController>();
        // One frame runs between creating the templates and looking up the interface and its
        // panel. A failed assertion below ends the setup, and the test body is then skipped.
        engine.Step(0.02);
        ui = GameUIController::Instance();
        ASSERT_TRUE(ui);
        ASSERT_TRUE(aspects);
        panel = ui->AdsPanel();
        ASSERT_TRUE(panel);
        taken = panel->OnTaken.Subscribe([this] { events.push_back("taken"); });
        hidden = panel->OnStartHide.Subscribe([this] { events.push_back("hide"); });
    }
    // The default type is enough for an offer. Name the derived type when a test needs its own
    // fields or a typed pointer. "PigAspectConfig" loads "Configs/Aspects/PigAspectConfig".
    template <class T = AspectConfig>
    static T* Config(const std::string& name) {
        return Resources::Load<T>("Configs/Aspects/" + name);
    }
    void Offer(AspectConfig* config, RewardType type) {
        panel->SetAdsInfo(config, aspects, type);
        panel->Show();
    }
    // Presses the claim button once an advertisement is ready and waits for its result.
    void Watch(AdAction action) {
        // Needs an earlier Offer, because readiness is asked for the panel's current reward type.
        // The outcome is set before the press, so it is in place when the advertisement opens. A
        // failed assertion here leaves only this helper, not the calling test.
        RewardedController* rewarded = Game::RewardedController();
        ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(panel->rewardType); }));
        presenter.action = action;
        panel->OnPressShowAds();
        ASSERT_TRUE(rewarded->IsShowing());
        ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }));
    }

    // The kit gets a pointer to this member, so it has to outlive the kit's use of it.
    ScriptedAdPresenter presenter;
    GameUIController* ui = nullptr;
    AdsItemPanel* panel = nullptr;
    CharacterAspectsController* aspects = nullptr;
    std::vector<std::string> events;
    // The handlers append to the event list through the fixture; being declared after that list,
    // these are destroyed before it.
    Subscription taken, hidden;
};

TEST_F(AdsItemPanelTest, DurationLineShowsWholeMinutesOrSecondsAndHidesForInfiniteBoosts) {
    auto* config = Config<BackpackAspectConfig>("BackpackAspectConfig");
    struct Case {
        float seconds;
        std::string text;
    };
    // Whole minutes use the short form: 180 / 60 gives "3min", while 90 is no multiple of 60 and
    // stays "90sec". For 45.7 the fraction is dropped, as rounding would give "46sec".
    for (const Case& c : std::vector<Case>{{180, "3min"}, {90, "90sec"}, {120, "2min"}, {45.7f, "45sec"}}) {
        config->duration = c.seconds;
        config->isInfinite = false;
        panel->SetAdsInfo(config, aspects, RewardType::BackPack);
        EXPECT_TRUE(panel->timerObject->activeSelf()) << c.seconds;
        EXPECT_EQ(panel->timerText->text(), c.text) << c.seconds;
    }
    // The duration is still 45.7 from the last case and the timer is still visible, so the flag
    // alone must hide it.
    config->isInfinite = true;
    panel->SetAdsInfo(config, aspects, RewardType::BackPack);
    EXPECT_FALSE(panel->timerObject->activeSelf());
}

// Each boost of the popup shows its own model, filmed on the preview stage; a boost without one shows the popup
// without a model, and the error names it.
TEST_F(AdsItemPanelTest, EachBoostShowsItsModelAndOneWithoutShowsNone) {
    for (const char* name : {"BackpackAspectConfig", "EnchantedToolsAspectConfig", "PigAspectConfig"}) {
        SCOPED_TRACE(name);
        AspectConfig* config = Config(name);
        ASSERT_TRUE(config->CameraObject);
        // The reward type stays the same for all three boosts, so the model has to follow from the
        // config.
        Offer(config, RewardType::BackPack);
        UnlockableCameraBlock* stage = UnlockableCameraBlock::Current();
        ASSERT_TRUE(stage && stage->CurrentUnlockable());
        // Compared by name, so the stage need not hold the very object the config refers to.
        EXPECT_EQ(stage->CurrentUnlockable()->Name(), config->CameraObject->Name());
        ASSERT_TRUE(panel->previewImage);
        EXPECT_TRUE(panel->previewImage->gameObject()->activeInHierarchy());
        EXPECT_EQ(panel->previewImage->texture.Get(), static_cast<Object*>(stage->Texture()));
        panel->OnPressNoThanks();
    }
    AspectConfig* bare = Config("BackpackAspectConfig");
    bare->CameraObject = nullptr;
    // Capturing starts before the offer, since the error is logged while the offer is made.
    LogCapture log;
    Offer(bare, RewardType::BackPack);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the boost \"BackpackAspectConfig\" has no preview model"));
    EXPECT_TRUE(panel->IsActive());
    // Checks the image's own flag: the panel around it stays open, so the image itself must be
    // switched off.
    EXPECT_FALSE(panel->previewImage->gameObject()->activeSelf());
    EXPECT_EQ(panel->objectDescription->text(), "Carry more at once");
}

TEST_F(AdsItemPanelTest, OfferShowsTheBoostsTextsAndADeclinedAdGrantsNothing) {
    Offer(Config("BackpackAspectConfig"), RewardType::BackPack);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->objectName->text(), "Big backpack");
    EXPECT_EQ(panel->objectDescription->text(), "Carry more at once");
    EXPECT_EQ(panel->objectMultiplyDescription->text(), "x2 backpack size");
    EXPECT_EQ(AnalyticsCount("rewarded_offer"), 1);

    // A closed advertisement fires no signal and leaves the panel open, which lets the next watch
    // run without a new offer.
    Watch(AdAction::Close);
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::Backpack));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(panel->IsActive()) << "the player may try again or refuse";

    Watch(AdAction::Claim);
    ASSERT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
    EXPECT_EQ(Prefs::GetInt(CharacterAspectsController::aspectsCountKey), 1) << "saved at once";
    // The list was empty until the claim, so this is the full sequence: the boost is reported
    // taken before the panel starts to hide.
    EXPECT_EQ(events, (std::vector<std::string>{"taken", "hide"}));
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(AdsItemPanelTest, RefusingClosesWithoutABoostAndAWatchedPigBecomesTheMount) {
    Offer(Config("EnchantedToolsAspectConfig"), RewardType::EnchantedTool);
    panel->OnPressNoThanks();
    EXPECT_EQ(events, (std::vector<std::string>{"hide"}));
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(aspects->ActiveAspects().empty());

    // Drops the "hide" of the refusal, so the last check sees only the signals of the pig offer.
    events.clear();
    auto* pig = Config<RidingAnimalAspectConfig>("PigAspectConfig");
    Offer(pig, RewardType::PigMount);
    Watch(AdAction::Claim);
    // Compares pointers: the active mount must be the same config object that was offered.
    EXPECT_EQ(Game::RidingAnimalsController()->ActiveAnimal(), pig);
    EXPECT_EQ(Prefs::GetInt(RidingAnimalsController::NUMBERS_KEY), 1);
    ASSERT_TRUE(aspects->HasAspectOfType(AspectType::RidingAnimal)) << "through the mount, not the catalogue";
    EXPECT_EQ(events, (std::vector<std::string>{"taken", "hide"}));
}

}  // namespace
