/*
 * Takes a site through two visits in one running game, first by a builder made by hand and then by
 * the player, and checks after each what the scripted presenter was told to open.
 */
#include "LevelRoad.h"
#include "ScriptedAdPresenter.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/KitStandIn.h"

namespace {

class PutOnMainInterstitialTest : public LevelRoad {
protected:
    static void Carry(BackPackController* backpack, int count) {
        auto* stone = platform::Resources::Load<ThingConfig>("Things/Stone");
        for (int i = 0; i < count; ++i)
            backpack->AddThing(stone->CrateOne(backpack->transform()->position(), platform::IdentityRotation(),
                                               platform::Vectors::one),
                               false);
    }
    // Ads() gets this object's address, so it is a fixture member and outlives the test body.
    ScriptedAdPresenter presenter;
};

// With the put-on-main interstitial switched on remotely, only the player's visit to the main construction asks
// for it; another builder's things are taken without one.
TEST_F(PutOnMainInterstitialTest, OnlyThePlayersVisitAsksForTheAdvertisement) {
    folders.data.Write("kit_remote_config.json", R"({"interstitialsInfo": {"showOnPutResourcesOnMain": true,
        "firstInterstitialAppear": 0, "nextInterstitialAppear": 0}})");
    VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(Site()->showAdsOnClearUnit);
    // 950 steps of 0.1 come to 95 seconds of game time.
    Steps(950, 0.1);  // past the first interstitial's delay of the game's own settings

    auto* helper = platform::GameObject::Create("Helper");
    helper->transform()->SetPosition(Site()->transform()->position());
    auto* collider = helper->AddComponent<platform::SphereCollider>();
    auto* builder = helper->AddComponent<BackPackController>();
    builder->root = helper->transform();
    builder->ableBuildThings = true;
    Carry(builder, 2);
    Site()->OnEnter(nullptr, collider);
    // An emptied backpack proves the site really served the helper, so the missing advertisement
    // is not just an ignored visit.
    ASSERT_TRUE(StepUntil([&] { return builder->IsEmpty(); }, 200));
    // Leaves time for a late request to show up.
    Steps(50);
    EXPECT_TRUE(presenter.opened.empty());
    Site()->OnExit(nullptr, collider);

    Carry(Backpack(), 2);
    Site()->OnEnter(nullptr, Player()->GetComponent<platform::Collider>());
    // The list was empty before this visit, so any entry comes from the player's.
    EXPECT_TRUE(StepUntil([&] { return !presenter.opened.empty(); }, 200));
}

}  // namespace
