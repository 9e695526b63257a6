/*
 * Checks what a miner is paid for the time an interstitial took: things of the kind it mined last,
 * taken from the closest zone that yields that kind. A successful mine raised on the unit sets the
 * remembered kind, and the passed seconds then become an amount limited by the free places in the
 * backpack. Recording zones stand in for real ones and log each removal, so the tests can compare
 * what the backpack gained with what was taken and from where.
 */
#include <gtest/gtest.h>

#include "economy/backpack/BackPackController.h"
#include "platform/core/Scene.h"
#include "tests/world/MiningTestSupport.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningUnitInterstitialController.h"

#include <utility>
#include <vector>

namespace {

using platform::Vector3;

// A zone that holds one kind and records what it is asked to give up.
class RecordingZone : public platform::Component, public IMiningZone {
public:
    std::unordered_set<ThingConfig*> expected;
    std::vector<std::pair<ThingConfig*, int>> removed;
    std::vector<platform::Ref<Building>> buildings;
    platform::Event<IMiningZone*> change;
    platform::Event<const MiningResult&> mined;

    bool CanMine() const override { return true; }
    platform::GameObject* SceneObject() const override { return gameObject(); }
    const std::unordered_set<ThingConfig*>& ExpectedThings() const override { return expected; }
    bool IsEmpty() const override { return false; }
    bool IgnoredByBots() const override { return false; }
    platform::Event<IMiningZone*>& OnChange() override { return change; }
    platform::Event<const MiningResult&>& OnMined() override { return mined; }
    NearestBlock GetNearest(const Vector3&, float) override { return {}; }
    MiningResult Mine(MiningUnit*, int, float) override { return {}; }
    // Grants the full request, so any limit on the amount seen in a test comes from the caller and
    // not from the zone.
    int RemoveCount(MiningUnit*, ThingConfig* kind, int maxCount) override {
        removed.emplace_back(kind, maxCount);
        return maxCount;
    }
    const std::vector<platform::Ref<Building>>& DependentBuildings() const override { return buildings; }
};

class MiningUnitInterstitialControllerTest : public testing::Test, public mining_test::MiningFixture {
protected:
    void SetUp() override {
        mining = platform::GameObject::Create("Mining")->AddComponent<MiningController>();
        far = Zone({20, 0, 0}, &wood);
        near = Zone({5, 0, 0}, &wood);
        // The stone zone is the nearest to the player at the origin, but it doesn't yield wood. A
        // search that ignored the kind would pick it instead of the wood zone at 5.
        other = Zone({1, 0, 0}, &stone);
        auto* player = platform::GameObject::Create("Player");
        backPack = player->AddComponent<BackPackController>();
        backPack->root = player->transform();
        unit = player->AddComponent<MiningUnit>();
        miner = player->AddComponent<MiningUnitInterstitialController>();
        Frames(1);
    }
    RecordingZone* Zone(const Vector3& at, ThingConfig* kind) {
        auto* go = platform::GameObject::Create("Zone");
        go->transform()->SetPosition(at);
        auto* zone = go->AddComponent<RecordingZone>();
        zone->expected.insert(kind);
        // This kind of zone doesn't register itself, so without this call the controller's
        // searches would not see it.
        mining->AddZone(zone);
        return zone;
    }
    void Carry(ThingConfig* kind, int count) {
        for (int i = 0; i < count; ++i)
            backPack->AddThing(kind->CrateOne({0, 0, 0}, platform::IdentityRotation(), platform::Vectors::one), false);
    }

    MiningController* mining = nullptr;
    RecordingZone *far = nullptr, *near = nullptr, *other = nullptr;
    BackPackController* backPack = nullptr;
    MiningUnit* unit = nullptr;
    MiningUnitInterstitialController* miner = nullptr;
};

TEST_F(MiningUnitInterstitialControllerTest, OnlyASuccessfulMineRemembersItsKind) {
    // A failed result names a kind too, and it must not be remembered.
    unit->OnMine.Raise(MiningResult{false, 0, {0, 0, 0}, &wood});
    EXPECT_EQ(miner->LastMiningItemConfig(), nullptr);
    unit->OnMine.Raise(MiningResult{true, 1, {0, 0, 0}, &wood});
    EXPECT_EQ(miner->LastMiningItemConfig(), &wood);
    miner->ClearAdsMiningItem();
    EXPECT_EQ(miner->LastMiningItemConfig(), nullptr);
}

TEST_F(MiningUnitInterstitialControllerTest, PaysOneThingPerSecondWhileThereIsRoomThenTakesAsManyFromTheClosestZone) {
    struct Case {
        int free;  // places left in the backpack
        int seconds;
        bool remembered;
        int added;  // also what the closest zone gives up
    };
    // Five seconds pay 5 with 10 places free but only 3 with 3 free. A full backpack, zero or
    // negative seconds, and a forgotten kind each pay nothing.
    for (const Case& c : std::vector<Case>{{10, 5, true, 5},
                                           {3, 5, true, 3},
                                           {0, 5, true, 0},
                                           {10, 0, true, 0},
                                           {10, -3, true, 0},
                                           {10, 5, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.free << " free, " << c.seconds << " s");
        // Emptying comes first, so that the free count read below is the whole capacity. Carrying
        // that capacity less the wanted number leaves exactly that many places. The near zone's
        // record is cleared as well, because the zones are shared by all the cases.
        backPack->DestroyAll();
        near->removed.clear();
        Carry(&stone, backPack->FreeSlotsCount() - c.free);
        // Raised in every case, since an earlier one may have cleared the kind. The forgotten case
        // clears it again right after, so it differs from the first case in nothing else.
        unit->OnMine.Raise(MiningResult{true, 1, {0, 0, 0}, &wood});
        if (!c.remembered) miner->ClearAdsMiningItem();
        miner->OnInterstitialTimePassed(c.seconds);
        EXPECT_EQ(backPack->CountOfThings(&wood), c.added);
        using Removed = std::vector<std::pair<ThingConfig*, int>>;
        // When nothing is added the zone must not be asked at all; a recorded request for 0 would
        // fail here.
        EXPECT_EQ(near->removed, (c.added > 0 ? Removed{{&wood, c.added}} : Removed{}));
        EXPECT_TRUE(far->removed.empty());
        EXPECT_TRUE(other->removed.empty());
    }
}

}  // namespace
