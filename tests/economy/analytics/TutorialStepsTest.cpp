#include "economy/ITrashMerchant.h"
#include "economy/analytics/FactoryAnalHelper.h"
#include "economy/analytics/TovikTutorAnalHelper.h"
#include "economy/things/ThingConfig.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "progression/CharacterUpgradesController.h"
#include "world/buildings/FakeConstruction.h"

#include <string>
#include <vector>

namespace {

// A merchant whose exchanges the test makes.
class FakeTrashMerchant : public platform::Component, public ITrashMerchant {
public:
    platform::Event<>& OnExchangedResources() override { return exchanged; }
    platform::Event<> exchanged;
};

class TutorialStepsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
    }
    static ThingConfig* Kind(const char* name) { return platform::Resources::Load<ThingConfig>(name); }
};

// A step is sent once per installation: the second call sends nothing, also once the preferences are read back
// from their file as the next run of the game reads them.
TEST_F(TutorialStepsTest, AStepIsSentOnceAlsoAfterARestart) {
    const std::string step = "130_collect_stairs";
    EXPECT_FALSE(TovikTutorAnalHelper::AlreadyHasStep(step));
    EXPECT_TRUE(TovikTutorAnalHelper::TutorialStep(step));
    EXPECT_FALSE(TovikTutorAnalHelper::TutorialStep(step));
    platform::Prefs::Open(folders.data.File("prefs.json"));
    EXPECT_TRUE(TovikTutorAnalHelper::AlreadyHasStep(step));
    EXPECT_FALSE(TovikTutorAnalHelper::TutorialStep(step));
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{step});
}

// Only the first entry of a placed kind is looked at; the site's completion is sent once; the listener goes once
// every entry's step is stored.
TEST_F(TutorialStepsTest, AFactorySiteSendsTheFirstEntryOfEachKindAndItsCompletion) {
    ThingConfig *wood = Kind("Things/Wood"), *stone = Kind("Things/Stone");
    auto* site = platform::GameObject::Create("Site");
    auto* construction = site->AddComponent<building_test::FakeConstruction>();
    auto* helper = site->AddComponent<FactoryAnalHelper>();
    helper->buildResourceEvents = {{wood, "t_wood"}, {wood, "t_wood_again"}, {stone, "t_stone"}};
    helper->completeBuildingEvent = "t_built";
    engine.Step(0.02);
    ASSERT_EQ(construction->OnThingPlaced().Count(), 1);

    construction->OnThingPlaced().Raise(wood);
    construction->OnThingPlaced().Raise(wood);
    construction->OnThingPlaced().Raise(stone);
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"t_wood", "t_stone"}));
    EXPECT_EQ(construction->OnThingPlaced().Count(), 1) << "the second wood entry is never sent";
    construction->Build();
    construction->Build();
    EXPECT_EQ(TutorialSteps(), (std::vector<std::string>{"t_wood", "t_stone", "t_built"}));

    // A site whose entries are all sent stops listening at its last one.
    auto* other = platform::GameObject::Create("Other Site");
    auto* second = other->AddComponent<building_test::FakeConstruction>();
    other->AddComponent<FactoryAnalHelper>()->buildResourceEvents = {{wood, "t_wood"}, {stone, "t_stone2"}};
    engine.Step(0.02);
    EXPECT_EQ(second->OnBuilt().Count(), 0) << "no completion step";
    second->OnThingPlaced().Raise(stone);
    EXPECT_EQ(second->OnThingPlaced().Count(), 0);
    EXPECT_EQ(TutorialSteps().back(), "t_stone2");
}

// The scene's trash merchant, when there is one, is heard for its first exchange only; the tutorial's listeners
// go with the component.
TEST_F(TutorialStepsTest, TheFirstExchangeAtATrashMerchantIsAStep) {
    auto* merchant = platform::GameObject::Create("Merchant")->AddComponent<FakeTrashMerchant>();
    auto* helper = platform::GameObject::Create("Analytics")->AddComponent<TovikTutorAnalHelper>();
    engine.Step(0.02);
    ASSERT_EQ(merchant->exchanged.Count(), 1);
    const int upgradeListeners = Game::CharacterUpgradesController()->OnUpgradeIncreased.Count();
    merchant->exchanged.Raise();
    merchant->exchanged.Raise();
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"210_exchange_resource"});
    EXPECT_EQ(merchant->exchanged.Count(), 0);

    platform::Destroy(helper->gameObject());
    engine.Step(0.02);
    EXPECT_EQ(Game::CharacterUpgradesController()->OnUpgradeIncreased.Count(), upgradeListeners - 1);
}

}  // namespace
