#include "QuestRoad.h"
#include "frame/states/IActiveQuest.h"
#include "world/boosts/BackPackSpawner.h"
#include "world/boosts/EnchantedToolsOfferObject.h"
#include "world/boosts/EnchantedToolsSpawner.h"
#include "world/mining/MiningResult.h"
#include "world/mining/MiningUnit.h"

namespace {

class LastChainOffersTest : public QuestRoad {
protected:
    static EnchantedToolsSpawner* Tools() { return Player()->GetComponent<EnchantedToolsSpawner>(); }
    static bool ToolsOfferDropped() { return Tools()->SpawnedBonus() && Tools()->SpawnedBonus()->IsShown(); }
    static BackPackSpawner* BackpackOffer() { return platform::Scene::FindObjectOfType<BackPackSpawner>(); }
    static bool OnLastChain() {
        return Quests()->CurrentChainId() == static_cast<int>(Quests()->QuestChains().size()) - 1;
    }
};

// Both offers, switched to the level's last quest chain, wait for it: hits are counted and the backpack offer's
// time runs out during the earlier chains, and once the last chain is current the backpack offer shows at once and
// the next hit drops the tools offer.
TEST_F(LastChainOffersTest, OffersSwitchedToTheLastChainWaitForIt) {
    ASSERT_TRUE(StartGameAt(4));
    ASSERT_TRUE(QuestsReady());
    AddPanel();
    ASSERT_GT(Quests()->QuestChains().size(), 2u);
    Tools()->useOnlyOnLastChain = true;
    ASSERT_TRUE(BackpackOffer());
    BackpackOffer()->useOnlyOnLastChain = true;
    ASSERT_FALSE(IActiveQuest::CurrentLevelOnLastChain());
    int hits = 0;
    platform::Subscription counted = Player()->GetComponent<MiningUnit>()->OnMine.Subscribe(
        [&](const MiningResult& r) { hits += r.Successes ? 1 : 0; });
    double played = 0;
    for (; (hits < 20 || played < 32) && played < 200; played += DT)
        ASSERT_TRUE(QuestStep());
    ASSERT_GE(hits, 20) << Situation();
    ASSERT_FALSE(OnLastChain());
    EXPECT_FALSE(ToolsOfferDropped()) << "past the first offer's count, but not on the last chain";
    EXPECT_FALSE(BackpackOffer()->IsShown()) << "its time ran out on an earlier chain";

    for (int i = 0; i < 40 && !OnLastChain(); ++i) {
        BaseQuest* active = Quests()->ActiveQuest();
        ASSERT_TRUE(active);
        active->FinishImmideatelly();
        ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != active; }, 30));
    }
    ASSERT_TRUE(OnLastChain());
    Steps(2, DT);
    EXPECT_TRUE(BackpackOffer()->IsShown());
    const int before = hits;
    for (int i = 0; i < 2000 && hits == before; ++i)
        ASSERT_TRUE(QuestStep());
    ASSERT_GT(hits, before);
    EXPECT_TRUE(ToolsOfferDropped()) << "the first hit on the last chain drops it";
}

}  // namespace
