#include "QuestRoad.h"
#include "quests/hud/DestinationArrow.h"
#include "ui/widgets/UiThingsPatternInfo.h"
#include "world/mining/MiningZoneSolid.h"

#include <limits>

namespace {

class QuestsArrowTest : public QuestRoad {
protected:
    static float DistanceToNearestStone(const platform::Vector3& at) {
        float best = std::numeric_limits<float>::max();
        for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
            for (const auto& layer : zone->Blocks())
                for (const auto& block : layer)
                    if (block.Thing && block.Thing->Config()->Name() == "Stone")
                        best = std::min(best, glm::distance(block.Position, at));
        return best;
    }
};

// With the remote arrow offered for the first level's quests, the active collect quest points the arrow at a
// block of its kind; stones put into the backpack complete it, the arrow is released, and the delivery that
// follows points at the main construction because the player already carries enough.
TEST_F(QuestsArrowTest, ActiveQuestsAimTheArrow) {
    folders.data.Write("kit_remote_config.json", R"({"interstitialsInfo": {"showOnMine": false},
        "arrowData": "{\"arrowType\": 0, \"questsInfo\": [{\"levelName\": \"Level1\", \"toQuest\": 99}]}"})");
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    auto* arrow = platform::GameObject::Create("Arrow")->AddComponent<DestinationArrow>();
    Quests()->arrow = arrow;
    AddPanel();
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 10));
    BaseQuest* collect = Quests()->ActiveQuest();
    ASSERT_EQ(Describe(*collect), "CollectResource-Stone 10");
    EXPECT_EQ(arrow->ActiveQuest(), collect);
    ASSERT_NE(arrow->Target(), nullptr);
    EXPECT_TRUE(arrow->IsShown());
    EXPECT_LT(DistanceToNearestStone(arrow->Target()->position()), 0.01f) << "the marker sits on a stone block";

    Backpack()->AddDebugThing(platform::Resources::Load<ThingConfig>("Things/Stone"), 10);
    EXPECT_TRUE(collect->IsCompleted());
    EXPECT_EQ(collect->Arrow(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != collect; }, 10));
    EXPECT_EQ(Describe(*Quests()->ActiveQuest()), "PutResourcesOnMain-Stone 10");
    EXPECT_EQ(arrow->Target(), Site()->GetComponentInParent<UiThingsPatternInfo>()->TargetTransform());
}

}  // namespace
