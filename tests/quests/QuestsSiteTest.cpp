#include "QuestRoad.h"
#include "ScreenshotSupport.h"
#include "ui/widgets/UiThingCounter.h"
#include "ui/widgets/UiThingsPatternInfo.h"
#include "ui/widgets/UiThingsPatternInfoElement.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Level 3 in two stages: half the planks first, then all the bricks; the end quests in the second group.
constexpr const char* TWO_STAGES = R"({"interstitialsInfo": {"showOnMine": false},
    "patternStagesData": {"Patterns": [{"Name": "Level3Main", "Stages": [
        {"CompleteThings": [{"Thing": "Planks", "Factor": 0.5, "GenerateChildQuests": true}]},
        {"CompleteThings": [{"Thing": "Brick", "Factor": 1, "GenerateChildQuests": false}]}]}]}})";

class QuestsSiteTest : public QuestRoad {
protected:
    static std::set<std::string> Allowed() {
        std::set<std::string> names;
        if (const auto& allowed = Site()->AllowToGrabThings())
            for (const ThingConfig* kind : *allowed)
                names.insert(kind->Name());
        return names;
    }
    static std::set<std::string> Unlocked() {
        std::set<std::string> names;
        auto* info = Site()->GetComponentInParent<UiThingsPatternInfo>();
        for (auto& [kind, counter] : info->Element()->Counters())
            if (counter && !counter->IsLocked()) names.insert(kind->Name());
        return names;
    }
    // Completes the quests of the first chain one by one as they become active; the stand-in HUD pays them.
    void FinishFirstChain() {
        for (const auto& quest : Quests()->QuestChains().front()->Quests) {
            ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() == quest.get(); }, 20));
            quest->FinishImmideatelly();
        }
    }
};

// The site takes only what the delivery quests ask for up to the end of the active quest's stage, and its
// counters show the other kinds locked; once the first stage is done every kind of the second is taken. A
// delivery of a kind counts from what earlier deliveries of the kind ask for.
TEST_F(QuestsSiteTest, SiteTakesTheKindsOfTheActiveStage) {
    const bool window = OpenGameWindow(engine);
    folders.data.Write("kit_remote_config.json", TWO_STAGES);
    ASSERT_TRUE(StartGameAt(3));
    ASSERT_TRUE(QuestsReady());
    EXPECT_FALSE(Site()->AllowToGrabThings().has_value()) << "without an active quest the site takes everything";

    AddPanel();
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 10));
    EXPECT_EQ(Allowed(), std::set<std::string>{"Planks"});
    const platform::Vector3 front = Site()->GetComponentInParent<UiThingsPatternInfo>()->TargetTransform()->position();
    Player()->transform()->SetPosition(front + platform::Vector3(0, 0, -5));
    Steps(160, DT);  // the counters play their lock animation before they line up
    EXPECT_EQ(Unlocked(), std::set<std::string>{"Planks"});
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    if (window) {
        EXPECT_TRUE(TakeScreenshot(engine, DT, "quests-first-stage.png", pixels, width, height));
    }

    FinishFirstChain();
    ASSERT_TRUE(StepUntil([] { return Quests()->CurrentChainId() == 1; }, 20));
    EXPECT_EQ(Describe(*Quests()->ActiveQuest()), "PutResourcesOnMain-Brick 22");
    EXPECT_EQ(Allowed(), (std::set<std::string>{"Brick", "Planks", "Stone", "Wood"}));
    Steps(160, DT);
    EXPECT_EQ(Unlocked(), (std::set<std::string>{"Brick", "Planks", "Stone", "Wood"}));
    if (window) {
        EXPECT_TRUE(TakeScreenshot(engine, DT, "quests-second-stage.png", pixels, width, height));
    }

    const auto& chains = Quests()->QuestChains();
    const BaseQuest* lastPlanks = chains.back()->Quests.back().get();
    EXPECT_EQ(Describe(*lastPlanks), "PutResourcesOnMain-Planks 24");
    EXPECT_EQ(lastPlanks->GetBaseValue(), 12);
    EXPECT_EQ(chains.front()->Quests.back()->GetBaseValue(), 0);
}

}  // namespace
