#include "BridgeRaceRoad.h"
#include "LevelRoad.h"
#include "bridgerace/items/GroundItemController.h"
#include "economy/analytics/TovikTutorAnalHelper.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/drops/DropItemController.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/levels/LoadingController.h"
#include "frame/states/IActiveQuest.h"
#include "frame/states/ISceneNarrative.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameMainCamera.h"
#include "quests/MainPatternQuestObserver.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/widgets/IPlayerUnit.h"
#include "ui/widgets/Joystick.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "world/environment/EnvironmentController.h"
#include "world/mining/MiningController.h"

namespace {

// The one object of the kind in the scene: what its slot should hold.
template <class T>
T* OnlyOne() {
    std::vector<T*> all = platform::Scene::FindObjectsOfType<T>(true);
    return all.size() == 1 ? all.front() : nullptr;
}

class LevelSlotsTest : public LevelRoad {};

// A building level's services are in their slots once it plays, as the scene's own objects; the frame's add-ons
// are on theirs; once the level is left for the map, its services are gone and their slots read as none.
TEST_F(LevelSlotsTest, BuildingLevelFillsItsSlotsAndLeavesThemWithTheScene) {
    ASSERT_TRUE(StartGameAt(0));
    InGameContext* context = InGameContext::Current();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->InGameController(), OnlyOne<InGameController>());
    EXPECT_EQ(context->InGameMainCamera(), OnlyOne<InGameMainCamera>());
    auto* main = OnlyOne<MainConstructionBuilder>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(context->MainConstruction(), static_cast<IMainConstruction*>(main));
    EXPECT_EQ(context->InGameController()->MainConstruction(), static_cast<IMainConstruction*>(main));
    // It awakes after the level's controller, which still marks its pattern as the level's goal.
    EXPECT_EQ(Site(), main->Pattern());
    EXPECT_EQ(InGameContext::Find<ThingsPositionManager>(), OnlyOne<ThingsPositionManager>());
    EXPECT_EQ(InGameContext::Find<DropItemController>(), OnlyOne<DropItemController>());
    EXPECT_EQ(InGameContext::Find<MiningController>(), OnlyOne<MiningController>());
    EXPECT_EQ(InGameContext::Find<GameUIController>(), OnlyOne<GameUIController>());
    EXPECT_EQ(InGameContext::Find<UiObjectInfosPanel>(), OnlyOne<UiObjectInfosPanel>());
    EXPECT_EQ(InGameContext::Find<Joystick>(), OnlyOne<Joystick>());
    EXPECT_EQ(InGameContext::Find<MoneyInfoBlock>(), OnlyOne<MoneyInfoBlock>());
    EXPECT_EQ(InGameContext::Find<QuestsController>(), OnlyOne<QuestsController>());
    EXPECT_EQ(context->ActiveQuest(), static_cast<IActiveQuest*>(OnlyOne<QuestsController>()));
    EXPECT_EQ(InGameContext::Find<UserUnit>(), Player());
    EXPECT_EQ(InGameContext::Find<IPlayerUnit>(), static_cast<IPlayerUnit*>(Player()));
    EXPECT_EQ(context->SceneNarrative(), nullptr) << "no level has a narrative yet";
    EXPECT_EQ(ISceneNarrative::OfCurrentLevel(), NarrativeStageKind::None);
    // Made by the composition root's registrations.
    EXPECT_NE(Level()->GetComponent<EnvironmentController>(), nullptr);
    EXPECT_NE(main->PatternObject()->GetComponent<MainPatternQuestObserver>(), nullptr);
    EXPECT_NE(OnlyOne<TovikTutorAnalHelper>(), nullptr);

    platform::Ref<UserUnit> player(Player());
    platform::Ref<QuestsController> quests(InGameContext::Find<QuestsController>());
    Game::LevelsController()->LoadMapMeta();
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "WorldMap"; }, 2000));
    EXPECT_EQ(InGameContext::Find<InGameControllerBase>(), nullptr);
    EXPECT_EQ(InGameContext::Find<IMainConstruction>(), nullptr);
    EXPECT_EQ(InGameContext::Find<UserUnit>(), nullptr);
    EXPECT_EQ(InGameContext::Find<QuestsController>(), nullptr);
    EXPECT_FALSE(player);
    EXPECT_FALSE(quests);
}

// A restart loads the level's scene again at once, behind no loading screen: a new controller, a new quests
// controller in the slot, and play from the saved progress.
TEST_F(LevelSlotsTest, RestartReloadsTheLevelAtOnceAndItsServicesTakeTheirSlotsAgain) {
    ASSERT_TRUE(StartGameAt(1));
    ASSERT_TRUE(StepUntil([] { return !Game::LoadingController()->IsShowed(); }));
    const std::string scene = engine.Scenes().ActiveSceneName();
    platform::Ref<InGameController> before(Level());
    platform::Ref<QuestsController> quests(InGameContext::Find<QuestsController>());
    ASSERT_TRUE(quests);
    before->Restart();
    bool loadingShown = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            loadingShown = loadingShown || Game::LoadingController()->IsShowed();
            return !before && InGame();
        },
        100));
    EXPECT_FALSE(loadingShown);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), scene);
    EXPECT_FALSE(quests);
    EXPECT_NE(InGameContext::Find<QuestsController>(), nullptr);
    EXPECT_EQ(InGameContext::Find<QuestsController>(), OnlyOne<QuestsController>());
    EXPECT_EQ(InGameContext::Find<InGameControllerBase>(), static_cast<InGameControllerBase*>(Level()));
}

// The active quest's kind and what is still wanted of it, read through the level's slot as a reseller would,
// follow its progress.
TEST_F(LevelSlotsTest, ActiveQuestWantsFollowTheQuestsProgress) {
    ASSERT_TRUE(StartGameAt(0));
    auto* quests = InGameContext::Find<QuestsController>();
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(StepUntil([&] { return quests->IsInited() && quests->ActiveQuest(); }, 200));
    IActiveQuest* active = InGameContext::Current()->ActiveQuest();
    BaseQuest* quest = quests->ActiveQuest();
    ASSERT_NE(quest->ThingConfig(), nullptr);
    std::optional<WantedThings> wants = active->ActiveQuestWants();
    ASSERT_TRUE(wants);
    EXPECT_EQ(wants->thing, quest->ThingConfig());
    EXPECT_EQ(wants->amount, quest->QuestDestinationValue() - quest->QuestCurrentValue());
    ASSERT_GT(wants->amount, 1);

    quest->SetQuestCurrentValue(quest->QuestCurrentValue() + 1);
    ASSERT_TRUE(active->ActiveQuestWants());
    EXPECT_EQ(active->ActiveQuestWants()->amount, wants->amount - 1);
}

class RaceSlotsTest : public BridgeRaceRoad {};

// The race's controller, interface, ground items and finish are in their slots, looked up as their own kinds;
// it has no quests and no main construction.
TEST_F(RaceSlotsTest, BridgeRaceFillsItsSlots) {
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    EXPECT_EQ((InGameContext::Find<InGameControllerBase, InGameControllerBridge>()), Race());
    EXPECT_EQ((InGameContext::Find<GameUIController, BridgeRaceUIController>()), RaceUI());
    EXPECT_EQ(InGameContext::Find<BridgeRaceFinishZone>(), Finish());
    EXPECT_EQ(InGameContext::Find<GroundItemController>(), OnlyOne<GroundItemController>());
    EXPECT_EQ(InGameContext::Find<ThingsPositionManager>(), OnlyOne<ThingsPositionManager>());
    EXPECT_EQ(InGameContext::Find<UserUnit>(), Player());
    EXPECT_EQ(InGameContext::Current()->InGameController(), nullptr) << "not a building level";
    EXPECT_EQ(InGameContext::Current()->ActiveQuest(), nullptr);
    EXPECT_EQ(InGameContext::Current()->MainConstruction(), nullptr);
}

}  // namespace
