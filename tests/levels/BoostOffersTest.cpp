#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "economy/factories/AdvertesimentModule.h"
#include "economy/things/Thing.h"
#include "platform/core/Random.h"
#include "platform/render/Texture.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "progression/RewardedController.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/AspectVisualElement.h"
#include "progression/boosts/AspectsVisualController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/RidingAnimalAspect.h"
#include "progression/boosts/ToolsVisualController.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/panels/hints/TutorialArrowBlock.h"
#include "ui/panels/settings/SettingsPanel.h"
#include "ui/previews/UnlockableCameraBlock.h"
#include "ui/widgets/FactoryUpgradeUIElement.h"
#include "ui/widgets/RewardedFlowingUIElement.h"
#include "world/boosts/BackPackSpawner.h"
#include "world/boosts/EnchantedToolsOfferObject.h"
#include "world/boosts/EnchantedToolsSpawner.h"
#include "world/boosts/PigAnimal.h"
#include "world/boosts/RidingAnimalController.h"
#include "world/mining/MiningUnit.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::AdAction;
using RewardType = RewardedController::RewardType;

// The game as it starts, with the kit's advertisement stand-in answered by the test.
class BoostOffersTest : public LevelRoad {
protected:
    void SetUp() override {
        LevelRoad::SetUp();
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    }
    static CharacterAspectsController* Aspects() { return Player()->GetComponent<CharacterAspectsController>(); }
    static EnchantedToolsSpawner* Spawner() { return Player()->GetComponent<EnchantedToolsSpawner>(); }
    static AdsItemPanel* Panel() { return GameUIController::Instance()->AdsPanel(); }
    static EnchantedToolsOfferObject* Offer() { return Spawner()->SpawnedBonus(); }
    static bool OfferDropped() { return Offer() && Offer()->IsShown(); }
    // Plays the level until the popup opens for the enchanted-tools offer dropped beside the player.
    bool PlayUntilOfferPopup() {
        for (int i = 0; i < 20000; ++i) {
            if (Panel()->IsActive()) return true;
            if (OfferDropped()) {
                pilot.Release();
                engine.Step(DT);
            } else if (!PlayStep()) {
                return false;
            }
        }
        return false;
    }
    // The claim button of the open popup, pressed once an advertisement is ready; waits for its result.
    void Claim(AdAction action) {
        RewardedController* rewarded = Game::RewardedController();
        ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(Panel()->rewardType); }, 2000));
        presenter.action = action;
        Tap(Panel(), "ClaimButton");
        ASSERT_TRUE(StepUntil([&] { return rewarded->IsShowing(); }, 50));
        ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    }
    // Presses a world button once its advertisement is ready and watches it to the end.
    void PressWorldButton(RewardedFlowingUIElement* button) {
        RewardedController* rewarded = Game::RewardedController();
        ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(button->GetRewardType()); }, 2000));
        presenter.action = AdAction::Claim;
        button->OnPressReward();
        ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    }
    static BackPackSpawner* BackpackOffer() { return platform::Scene::FindObjectOfType<BackPackSpawner>(); }
    static TutorialArrowBlock* TutorialPanel() {
        return dynamic_cast<TutorialArrowBlock*>(GameUIController::Instance()->TutorialArrowBlock());
    }
    static bool TutorialPanelOpen() { return TutorialPanel()->gameObject()->activeSelf(); }
    // Walks the player into the offer's reach, or until the popup opens.
    bool WalkInto(const platform::Vector3& at) {
        const bool reached =
            StepUntil([&] { return Panel()->IsActive() || pilot.Steer(PlayerPosition(), at, 0.5f); }, 3000);
        pilot.Release();
        Steps(10, DT);
        return reached;
    }
    bool WalkAway(const platform::Vector3& from) {
        const platform::Vector3 away = from + platform::Vector3(0, 0, -7);
        const bool reached = StepUntil([&] { return pilot.Steer(PlayerPosition(), away, 0.5f); }, 3000);
        pilot.Release();
        return reached;
    }
    // The first quest of the first level done at once, which starts the tour of the main building.
    static void CompleteFirstQuest() {
        BaseQuest* first = platform::Scene::FindObjectOfType<QuestsController>()->ActiveQuest();
        ASSERT_TRUE(first);
        Backpack()->AddDebugThing(platform::Resources::Load<ThingConfig>("Things/Stone"),
                                  first->QuestDestinationValue());
        ASSERT_TRUE(first->IsCompleted());
    }
    bool Shot(const std::string& name) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        return TakeScreenshot(engine, DT, name, pixels, width, height);
    }
    static AspectsVisualController* Icons() {
        return GameUIController::Instance()->GetComponentInChildren<AspectsVisualController>(true);
    }

    ScriptedAdPresenter presenter;
};

// A player who mines past the first count gets the offer beside them; the popup's watched advertisement gives
// the boost: every hit brings twice the blocks and the tools look enchanted, the HUD icon counts down, and when
// it runs out hits bring one block again and the tools take their own look back.
TEST_F(BoostOffersTest, EnchantedToolsOfferTakenWithAWatchedAdvertisementDoublesEveryHitUntilItRunsOut) {
    // The remote tuning shortens the boost to a minute, so the level is still being built when it ends.
    folders.data.Write("kit_remote_config.json", platform::Json{{"adsBonusData", R"({"eToolsData": {"use": true,
        "infinite": false, "duration": 60, "miningCoefficient": 2}})"}}
                                                     .dump());
    const bool window = OpenGameWindow(engine);
    // The interface laid out for the frame the shots are taken of.
    if (window) platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(720, 1280); });
    platform::Random::Seed(3);  // the same level and drop in every run, for the counts and the shot
    ASSERT_TRUE(StartGameAt(4));
    platform::Random::Seed(3);
    ASSERT_TRUE(Spawner());
    int hits = 0;
    platform::Subscription counted = Player()->GetComponent<MiningUnit>()->OnMine.Subscribe([&](const MiningResult& r) {
        if (r.Successes) ++hits;
    });
    for (int i = 0; i < 20000 && !OfferDropped(); ++i)
        ASSERT_TRUE(PlayStep());
    ASSERT_TRUE(OfferDropped());
    EXPECT_EQ(hits, 16) << "the offer drops on the 16th hit of the level";
    pilot.Release();
    Steps(15, DT);  // landed, not yet collectable
    EXPECT_FALSE(Offer()->IsCollectable());
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(TakeScreenshot(engine, DT, "boost-offer.png", pixels, width, height));
    }
    ASSERT_TRUE(StepUntil([] { return Panel()->IsActive(); }, 200)) << "the player stands in the offer's reach";
    ASSERT_TRUE(Panel()->previewImage);
    EXPECT_TRUE(Panel()->previewImage->gameObject()->activeInHierarchy()) << "the popup shows the pickaxe";
    if (window) {
        Steps(20, DT);  // played in
        ASSERT_TRUE(Shot("boost-offer-popup.png"));
        platform::Texture2D picture;
        ASSERT_TRUE(UnlockableCameraBlock::Current()->Texture()->ReadPixels(picture));
        int model = 0;
        for (const platform::Color& c : picture.GetPixels())
            if (c.a > 0.5f) ++model;
        EXPECT_GT(model, picture.width() * picture.height() / 30) << "the stage films the enchanted pickaxe";
    }
    Claim(AdAction::Claim);
    CharacterAspectsController* aspects = Aspects();
    BaseAspect* boost = aspects->GetAspectOfType(AspectType::EnchantedTools);
    ASSERT_TRUE(boost);
    EXPECT_FLOAT_EQ(boost->MaxDuration, 60);
    EXPECT_FALSE(Panel()->IsActive());
    auto* tools = Player()->GetComponent<ToolsVisualController>();
    EXPECT_EQ(tools->ActiveType(), ToolVisualType::Enchanted);
    ASSERT_EQ(Icons()->Shown().size(), 1u);
    AspectVisualElement* icon = Icons()->Shown()[0].Get();

    // Blocks of the mined kinds that reach the backpack, and the hits, while the boost runs and after it.
    std::set<const ThingConfig*> mined;
    int boostedHits = 0, boostedBlocks = 0, plainHits = 0, plainBlocks = 0;
    platform::Subscription hit = Player()->GetComponent<MiningUnit>()->OnMine.Subscribe([&](const MiningResult& r) {
        if (!r.Successes) return;
        mined.insert(r.ThingConfig);
        ++(Aspects()->HasAspectOfType(AspectType::EnchantedTools) ? boostedHits : plainHits);
    });
    platform::Subscription picked = Backpack()->OnThingAdded.Subscribe([&](Thing* thing) {
        if (!thing || !mined.contains(thing->Config())) return;
        ++(Aspects()->HasAspectOfType(AspectType::EnchantedTools) ? boostedBlocks : plainBlocks);
    });
    bool shotTaken = false;
    for (int i = 0; i < 20000 && aspects->HasAspectOfType(AspectType::EnchantedTools); ++i) {
        if (!PlayStep()) engine.Step(DT);
        if (window && !shotTaken && boost->Percent() < 0.8f) {
            std::vector<unsigned char> pixels;
            int width = 0, height = 0;
            ASSERT_TRUE(TakeScreenshot(engine, DT, "hud-boost.png", pixels, width, height));
            shotTaken = true;
            EXPECT_LT(icon->mainImage->fillAmount(), 0.8f);
            EXPECT_EQ(icon->timeText->text(),
                      "00:" + std::to_string(static_cast<int>(std::ceil(boost->CurrentDuration))));
        }
    }
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::EnchantedTools)) << "the countdown ends";
    ASSERT_GT(boostedHits, 15);
    // Some blocks are still on the way to the backpack (or on the ground) when the boost ends.
    EXPECT_GT(boostedBlocks, boostedHits * 3 / 2) << boostedHits << " hits";
    EXPECT_LE(boostedBlocks, 2 * boostedHits + 2) << boostedHits << " hits";
    EXPECT_EQ(Player()->GetComponent<MiningUnit>()->MineMiltiplier, 1);
    EXPECT_EQ(tools->ActiveType(), ToolVisualType::Stone);
    EXPECT_TRUE(Icons()->Shown().empty());
    EXPECT_EQ(Icons()->Cached().size(), 1u);
    const int hitsAtEnd = plainHits, blocksAtEnd = plainBlocks;
    for (int i = 0; i < 20000 && plainHits < hitsAtEnd + 20; ++i)
        if (!PlayStep()) break;
    ASSERT_GE(plainHits, hitsAtEnd + 20);
    EXPECT_LE(plainBlocks - blocksAtEnd, 20 + 6) << "one block a hit again";
}

// An advertisement closed before its end grants nothing: the popup stays up; declined, it closes, and the offer
// answers the next touch with its world button instead.
TEST_F(BoostOffersTest, DeclinedAdvertisementGrantsNothingAndTheNextTouchShowsTheWorldButton) {
    // No tour of the main building, whose panel would keep the popup away.
    folders.data.Write("kit_remote_config.json", R"({"abInfo": {"shipTutorIndex": 99}})");
    ASSERT_TRUE(StartGameAt(0));
    // The level's backpack offer is put away so that only this offer opens the popup.
    platform::Scene::FindObjectOfType<BackPackSpawner>()->gameObject()->SetActive(false);
    ASSERT_TRUE(PlayUntilOfferPopup());
    Claim(AdAction::Close);
    EXPECT_FALSE(Aspects()->HasAspectOfType(AspectType::EnchantedTools));
    EXPECT_TRUE(Panel()->IsActive()) << "the player may try again";
    const float lifeLeft = Offer()->LifeTime();
    Steps(100, DT);
    EXPECT_FLOAT_EQ(Offer()->LifeTime(), lifeLeft) << "the offer does not time out under the popup";

    Tap(Panel(), "NoThanks");
    ASSERT_TRUE(StepUntil([] { return !Panel()->IsActive(); }, 50));
    EXPECT_FALSE(Aspects()->HasAspectOfType(AspectType::EnchantedTools));
    EXPECT_TRUE(Offer()->IsCollectable());
    EXPECT_FALSE(Offer()->IsFirstShow());

    // Out of reach and back in: the world button.
    const platform::Vector3 offer = Offer()->transform()->position();
    const platform::Vector3 away = offer + platform::Vector3(0, 0, -6);
    ASSERT_TRUE(StepUntil([&] { return pilot.Steer(PlayerPosition(), away, 0.5f); }, 2000));
    ASSERT_TRUE(StepUntil([&] { return pilot.Steer(PlayerPosition(), offer, 1.0f); }, 2000));
    pilot.Release();
    RewardedFlowingUIElement* button = Offer()->FlowingUIElement();
    ASSERT_TRUE(button);
    ASSERT_TRUE(StepUntil([&] { return button->gameObject()->activeSelf(); }, 50));
    EXPECT_FALSE(Panel()->IsActive());
    EXPECT_EQ(button->GetRewardType(), RewardType::EnchantedTool);

    PressWorldButton(button);
    EXPECT_TRUE(Aspects()->HasAspectOfType(AspectType::EnchantedTools));
    ASSERT_TRUE(StepUntil([] { return !OfferDropped(); }, 100)) << "the offer leaves once taken";
}

// The bigger-backpack offer of the level shows itself after its delay; walked into, its popup's watched
// advertisement doubles the backpack and the offer goes until a boost of that length would have run out.
TEST_F(BoostOffersTest, BackpackOfferOfEveryLevelDoublesTheBackpack) {
    ASSERT_TRUE(StartGameAt(1));
    auto* offer = platform::Scene::FindObjectOfType<BackPackSpawner>();
    ASSERT_TRUE(offer);
    const int capacity = Backpack()->MaxThingsCount();
    EXPECT_FALSE(offer->IsShown());
    Steps(static_cast<int>(31 / DT), DT);
    ASSERT_TRUE(offer->IsShown());
    const platform::Vector3 at = offer->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return Panel()->IsActive() || pilot.Steer(PlayerPosition(), at, 0.5f); }, 3000));
    pilot.Release();
    ASSERT_TRUE(StepUntil([] { return Panel()->IsActive(); }, 50));
    Claim(AdAction::Claim);
    EXPECT_TRUE(Aspects()->HasAspectOfType(AspectType::Backpack));
    EXPECT_EQ(Backpack()->MaxThingsCount(), capacity * 2);
    EXPECT_FALSE(offer->IsShown());
    EXPECT_NEAR(offer->TimeToAppear(), 180, 1) << "back when a boost of that length would be over";
}

// A factory's offer shows over it while the player is near; a watched advertisement turns the bonus on, writes
// its time on the timer face and hides the offer for the rest of the level.
TEST_F(BoostOffersTest, FactoryOfferNearTheFactoryShowsItsTimerAfterAWatchedAdvertisement) {
    ASSERT_TRUE(StartGameAt(1));
    BuildFactorySites();
    ASSERT_FALSE(Factories().empty());
    FactoryController* sawmill = Factories().front();
    AdvertesimentModule* module = sawmill->AdvertisementModule();
    ASSERT_TRUE(module);
    FactoryUpgradeUIElement* widget = module->UiInfoElement();
    ASSERT_TRUE(widget) << "the authored offer template";
    const platform::Vector3 away = sawmill->transform()->position() + platform::Vector3(9, 0, 0);
    ASSERT_TRUE(StepUntil([&] { return pilot.Steer(PlayerPosition(), away, 0.5f); }, 3000));
    pilot.Release();
    Steps(30, DT);
    EXPECT_FALSE(widget->Interactable()) << "away from the factory";
    EXPECT_FLOAT_EQ(widget->mineGroup->alpha(), 0);
    ASSERT_TRUE(StepUntil(
        [&] {
            return pilot.Steer(PlayerPosition(), sawmill->transform()->position() + platform::Vector3(0, 0, -3), 0.5f);
        },
        3000));
    pilot.Release();
    ASSERT_TRUE(StepUntil([&] { return widget->Interactable(); }, 50));
    Steps(30, DT);
    EXPECT_FLOAT_EQ(widget->mineGroup->alpha(), 1);
    EXPECT_EQ(widget->plusText->text(), "Faster!");

    RewardedController* rewarded = Game::RewardedController();
    ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(RewardType::UpgradeFactory); }, 2000));
    presenter.action = AdAction::Claim;
    widget->OnPressReward();
    ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    EXPECT_TRUE(module->BonusActive());
    EXPECT_EQ(widget->timerText->text(), "01:40");
    EXPECT_EQ(widget->CurrentState(), FactoryUpgradeUIElement::ShowState::ShowTimer);
    EXPECT_FALSE(widget->gameObject()->activeSelf()) << "hidden for the rest of the level";
}

// The pig of the level shows itself after its delay, walks up to the player and offers itself; watched, it becomes
// an owned mount that the player rides, and it goes.
TEST_F(BoostOffersTest, PigWalksUpToThePlayerAndAWatchedAdvertisementMountsIt) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(1));
    platform::Scene::FindObjectOfType<BackPackSpawner>()->gameObject()->SetActive(false);
    auto* offer = platform::Scene::FindObjectOfType<RidingAnimalController>();
    ASSERT_TRUE(offer);
    PigAnimal* pig = offer->pigAnimal.Get();
    EXPECT_FALSE(pig->gameObject()->activeSelf()) << "hidden at first";
    Steps(static_cast<int>(50 / DT), DT);
    EXPECT_FALSE(pig->gameObject()->activeSelf()) << "the pig waits a minute";
    ASSERT_TRUE(StepUntil([&] { return pig->gameObject()->activeSelf(); }, 1000));
    EXPECT_EQ(offer->ActiveState(), PigAnimal::PigState::MoveToPlayer);
    ASSERT_TRUE(StepUntil([] { return Panel()->IsActive(); }, 1500)) << "the pig reaches the player";
    EXPECT_EQ(Panel()->rewardType, RewardType::PigMount);
    const std::string promise = Panel()->objectMultiplyDescription->text();
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        Steps(25, DT);  // the popup is in
        EXPECT_TRUE(TakeScreenshot(engine, DT, "pig-offer.png", pixels, width, height));
    }
    Claim(AdAction::Claim);
    RidingAnimalsController* mounts = Game::RidingAnimalsController();
    ASSERT_EQ(mounts->ActiveAnimals().size(), 1u);
    EXPECT_EQ(mounts->ActiveAnimal(), offer->config);
    auto* ride = dynamic_cast<RidingAnimalAspect*>(Aspects()->GetAspectOfType(AspectType::RidingAnimal));
    ASSERT_TRUE(ride);
    EXPECT_EQ(promise, fmt::format("x{} speed", ride->speedMultiplier)) << "the popup states what the ride gives";
    EXPECT_FALSE(pig->gameObject()->activeSelf());
    EXPECT_EQ(offer->ActiveState(), PigAnimal::PigState::Chill);
}

// The settings window and the Character panel hold the screen: the pig that reaches the player while one is open
// waits with its popup until the window is closed.
class WindowHoldsThePigTest : public BoostOffersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowHoldsThePigTest, PigPopupWaitsForTheOpenWindow) {
    ASSERT_TRUE(StartGameAt(1));
    platform::Scene::FindObjectOfType<BackPackSpawner>()->gameObject()->SetActive(false);
    auto* offer = platform::Scene::FindObjectOfType<RidingAnimalController>();
    ASSERT_TRUE(offer);
    PigAnimal* pig = offer->pigAnimal.Get();
    Steps(static_cast<int>(50 / DT), DT);  // the pig waits a minute
    ASSERT_TRUE(StepUntil([&] { return pig->gameObject()->activeSelf(); }, 1000));
    const std::string window = GetParam();
    const bool settings = window == "settings";
    auto* character = dynamic_cast<CanvasGroupPanel*>(GameUIController::Instance()->UpgradesPanel());
    ASSERT_TRUE(character);
    const auto open = [&] {
        auto* panel = platform::Scene::FindObjectOfType<SettingsPanel>(true);
        return settings ? panel && panel->gameObject()->activeSelf() : character->gameObject()->activeSelf();
    };
    Tap(GameUIController::Instance(), settings ? "SettingsButton" : "UpgradesButton");
    ASSERT_TRUE(StepUntil(open, 50));
    EXPECT_TRUE(GameUIController::Instance()->ScreenHeld());
    Steps(static_cast<int>(30 / DT), DT);
    EXPECT_EQ(offer->ActiveState(), PigAnimal::PigState::MoveToPlayer);
    EXPECT_FALSE(Panel()->IsActive()) << "no popup over the open " << window;

    if (settings)
        platform::Scene::FindObjectOfType<SettingsPanel>(true)->Hide();
    else
        character->Hide();
    ASSERT_TRUE(StepUntil([&] { return !open(); }, 100));
    EXPECT_FALSE(GameUIController::Instance()->ScreenHeld());
    ASSERT_TRUE(StepUntil([] { return Panel()->IsActive(); }, 200)) << "the pig's popup once the window is closed";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowHoldsThePigTest, ::testing::Values("settings", "character"));

// Declined, the pig follows five seconds more, walks home and rests; its world button there gives the boost
// without owning the mount.
TEST_F(BoostOffersTest, DeclinedPigWalksHomeAndItsWorldButtonGivesTheBoostAlone) {
    ASSERT_TRUE(StartGameAt(1));
    platform::Scene::FindObjectOfType<BackPackSpawner>()->gameObject()->SetActive(false);
    auto* offer = platform::Scene::FindObjectOfType<RidingAnimalController>();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(StepUntil([] { return Panel()->IsActive(); }, static_cast<int>(90 / 0.02)));
    Tap(Panel(), "NoThanks");
    ASSERT_TRUE(StepUntil([] { return !Panel()->IsActive(); }, 50));
    Steps(static_cast<int>(4.5 / 0.02));
    EXPECT_EQ(offer->ActiveState(), PigAnimal::PigState::MoveToPlayer) << "still following";
    Steps(static_cast<int>(1 / 0.02));
    EXPECT_EQ(offer->ActiveState(), PigAnimal::PigState::ReturnToDirt);
    ASSERT_TRUE(StepUntil([&] { return offer->ActiveState() == PigAnimal::PigState::Chill; }, 2000));
    EXPECT_FALSE(Panel()->IsActive()) << "the popup does not open again by itself";

    const platform::Vector3 home = offer->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return pilot.Steer(PlayerPosition(), home, 1.0f); }, 3000));
    pilot.Release();
    RewardedFlowingUIElement* button = offer->RideUIElement();
    ASSERT_TRUE(button);
    ASSERT_TRUE(StepUntil([&] { return button->gameObject()->activeSelf(); }, 50));
    PressWorldButton(button);
    EXPECT_TRUE(Aspects()->HasAspectOfType(AspectType::RidingAnimal));
    EXPECT_TRUE(Game::RidingAnimalsController()->ActiveAnimals().empty()) << "no owned mount";
}

// The backpack offer's popup opened on the first level just before the tour of the main building is due: the
// tour waits for the popup to close, so the tutorial's panel never opens over it.
TEST_F(BoostOffersTest, TourOfTheMainBuildingWaitsForAnOpenOfferPopup) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the HUD as the window shows it
    ASSERT_TRUE(StartGameAt(0));
    BackPackSpawner* offer = BackpackOffer();
    ASSERT_TRUE(StepUntil([&] { return offer->IsShown(); }, static_cast<int>(31 / 0.02)));
    ASSERT_TRUE(WalkInto(offer->transform()->position()));
    ASSERT_TRUE(Panel()->IsActive());
    CompleteFirstQuest();
    for (int i = 0; i < static_cast<int>(6 / DT); ++i) {
        engine.Step(DT);
        ASSERT_FALSE(TutorialPanelOpen()) << "the tutorial's panel opened over the popup after " << i * DT << " s";
    }
    if (window) {
        EXPECT_TRUE(Shot("tutorial-offer-popup.png"));
    }
    Tap(Panel(), "NoThanks");
    ASSERT_TRUE(StepUntil([] { return TutorialPanelOpen(); }, static_cast<int>(5 / 0.02))) << "the tour goes on";
    EXPECT_FALSE(Panel()->IsActive());
}

// While the tutorial's panel holds the screen, walking into the backpack offer opens no popup; after the tour,
// the next walk into it does.
TEST_F(BoostOffersTest, BackpackOfferOpensNoPopupUnderTheTutorialPanel) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(0));
    BackPackSpawner* offer = BackpackOffer();
    ASSERT_TRUE(StepUntil([&] { return offer->IsShown(); }, static_cast<int>(31 / 0.02)));
    CompleteFirstQuest();
    ASSERT_TRUE(StepUntil([] { return TutorialPanelOpen(); }, static_cast<int>(5 / 0.02)));
    const platform::Vector3 at = offer->transform()->position();
    WalkInto(at);
    EXPECT_FALSE(Panel()->IsActive()) << "no popup under the tutorial's panel";
    if (window) {
        EXPECT_TRUE(Shot("tutorial-panel-at-offer.png"));
    }
    Steps(static_cast<int>(2 / DT), DT);
    Tap(TutorialPanel(), "Continue");
    ASSERT_TRUE(StepUntil([] { return !TutorialPanelOpen(); }, 100));
    Steps(static_cast<int>(2 / DT), DT);
    ASSERT_TRUE(WalkAway(at));
    ASSERT_TRUE(WalkInto(at));
    EXPECT_TRUE(Panel()->IsActive()) << "the tour is over: the offer opens its popup";
}

// The level's finish takes the screen: an offer popup open as the main construction is finished is declined at once,
// and none opens over the finish camera or the level-end panel, not even when the pig arrives then.
TEST_F(BoostOffersTest, FinishOfTheLevelClosesAnOpenOfferPopupAndOpensNoneAfter) {
    ASSERT_TRUE(StartGameAt(1));
    BackPackSpawner* offer = BackpackOffer();
    ASSERT_TRUE(StepUntil([&] { return offer->IsShown(); }, static_cast<int>(31 / 0.02)));
    ASSERT_TRUE(WalkInto(offer->transform()->position()));
    ASSERT_TRUE(Panel()->IsActive());
    Site()->ForceFill();
    ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 10));
    Steps(1);
    EXPECT_FALSE(Panel()->IsActive()) << "declined as the finish begins";
    auto* pig = platform::Scene::FindObjectOfType<RidingAnimalController>();
    ASSERT_TRUE(pig);
    for (int i = 0; i < static_cast<int>(90 / 0.02); ++i) {
        engine.Step(0.02);
        ASSERT_FALSE(Panel()->IsActive()) << "a popup opened " << i * 0.02 << " s into the finish";
    }
    EXPECT_NE(pig->ActiveState(), PigAnimal::PigState::Idle) << "the pig came meanwhile";
    EXPECT_TRUE(GameUIController::Instance()->FinishPanel()->gameObject()->activeSelf());
}

// A declined backpack offer keeps its world button: every later walk into it shows the button and never the popup
// again; the button's watched advertisement doubles the backpack.
TEST_F(BoostOffersTest, DeclinedBackpackOfferAnswersEveryLaterWalkWithItsWorldButton) {
    ASSERT_TRUE(StartGameAt(1));
    BackPackSpawner* offer = BackpackOffer();
    ASSERT_TRUE(StepUntil([&] { return offer->IsShown(); }, static_cast<int>(31 / 0.02)));
    const platform::Vector3 at = offer->transform()->position();
    ASSERT_TRUE(WalkInto(at));
    ASSERT_TRUE(Panel()->IsActive());
    Tap(Panel(), "NoThanks");
    ASSERT_TRUE(StepUntil([] { return !Panel()->IsActive(); }, 50));
    RewardedFlowingUIElement* button = offer->FlowingUIElement();
    ASSERT_TRUE(button);
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(WalkAway(at));
        ASSERT_TRUE(StepUntil([&] { return !button->gameObject()->activeSelf(); }, 50)) << "pass " << pass;
        ASSERT_TRUE(WalkInto(at));
        EXPECT_FALSE(Panel()->IsActive()) << "pass " << pass << ": the popup opened again";
        EXPECT_TRUE(button->gameObject()->activeSelf()) << "pass " << pass;
        if (Panel()->IsActive()) Tap(Panel(), "NoThanks");
        Steps(5);
    }
    const int capacity = Backpack()->MaxThingsCount();
    PressWorldButton(button);
    EXPECT_EQ(Backpack()->MaxThingsCount(), capacity * 2);
    EXPECT_FALSE(offer->IsShown());
}

}  // namespace
