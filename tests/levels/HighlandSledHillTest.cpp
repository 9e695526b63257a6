#include "LevelRoad.h"
#include "frame/save/SavesController.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "player/units/OnTriggerObserver.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Teleport.h"

#include <string>

namespace {

using platform::Vector3;
using State = SledHill::State;

// The sled hill of the third Highland level, as the game starts it: off until the player fills its site of wood
// at the foot of the peak, then a lift up and a slope down that the routing leads over.
class HighlandSledHillTest : public LevelRoad {
protected:
    static SledHill* Hill() { return platform::Scene::FindObjectOfType<SledHill>(true); }
    static LandscapeZoneConfig* IslandZone(const std::string& key) {
        return platform::Resources::Load<LandscapeZoneConfig>("Configs/Landscape/Highland" + key);
    }
    static ThingsPattern* HillSite() {
        for (auto* pattern : platform::Scene::FindObjectsOfType<ThingsPattern>())
            if (pattern->transform()->parent() &&
                pattern->transform()->parent()->gameObject()->Name() == "Sled Hill Site")
                return pattern;
        return nullptr;
    }
    // The building the game's routing leads the player to first, toward the island.
    static Building* LeadToward(const std::string& key) {
        LandscapeZonesAnchorSearcher searcher;
        platform::Transform* lead = searcher.GetClosestTransformToPlayer(nullptr, IslandZone(key));
        return lead ? lead->gameObject()->GetComponentInParent<Building>(true) : nullptr;
    }
    State Riding() const { return Hill()->StateOf(Player()->transform()); }
    // Walks toward the point until the hill takes the player, then rides to the end and steps off.
    bool RideFrom(const Vector3& trigger) {
        for (int i = 0; i < 300 && Riding() == State::NoN; ++i) {
            pilot.Steer(PlayerPosition(), trigger, 0.05f);
            engine.Step(DT);
        }
        pilot.Release();
        return Riding() != State::NoN && StepUntil([this] { return Riding() == State::NoN && !Carried(); }, 300);
    }
    // Walks toward the point for a while; false when a way of the hill takes the player on the way.
    bool WalkAwayTo(const Vector3& to) {
        for (int i = 0; i < 50; ++i) {
            pilot.Steer(PlayerPosition(), to, 0.3f);
            engine.Step(DT);
            if (Riding() != State::NoN) return false;
        }
        pilot.Release();
        return true;
    }
};

// Before its site is filled the hill is off and the way up is the teleport; four wood brought to the site switch
// it on with a sled at each start, and from then on the routing leads over it. The lift carries the player onto
// the peak and the slope back down to the shore, and walking on from where either lets him off does not lead
// into the other way. The filled site is kept over a restart.
TEST_F(HighlandSledHillTest, ItsSiteOfWoodSwitchesItOnAndItCarriesThePlayerUpAndDown) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(8));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Highland3");
    SledHill* hill = Hill();
    ThingsPattern* site = HillSite();
    ASSERT_NE(hill, nullptr);
    ASSERT_NE(site, nullptr);
    auto* wood = platform::Resources::Load<ThingConfig>("Things/Wood");
    ASSERT_NE(site->RemainsToBringThingCount().Find(wood), nullptr);
    EXPECT_EQ(*site->RemainsToBringThingCount().Find(wood), 4);
    EXPECT_FALSE(hill->gameObject()->activeInHierarchy());
    Building* lead = LeadToward("Peak");
    ASSERT_NE(lead, nullptr);
    EXPECT_NE(lead->Teleport(), nullptr) << "the way up is the teleport, not the hill that is not there yet";

    Backpack()->AddDebugThing(wood, 4);
    Player()->PlayerMovement()->TeleportTo(site->transform()->position());
    ASSERT_TRUE(StepUntil([&] { return hill->gameObject()->activeInHierarchy(); }, 400));
    Steps(10, DT);
    EXPECT_EQ(Backpack()->CountOfThings(wood), 0);
    EXPECT_NE(hill->WaitingSlide(true), nullptr);
    EXPECT_NE(hill->WaitingSlide(false), nullptr);
    EXPECT_EQ(LeadToward("Peak"), hill->GetComponentInParent<Building>()) << "the way up is now the lift";

    ASSERT_TRUE(RideFrom(hill->up.trigger->transform()->position()));
    EXPECT_EQ(PlayerZone(), IslandZone("Peak"));
    EXPECT_GT(PlayerPosition().y, 4.5f);
    EXPECT_TRUE(WalkAwayTo({4, 5, 5})) << "toward the sawmill, past the top of the slope";
    EXPECT_EQ(PlayerZone(), IslandZone("Peak"));

    EXPECT_EQ(LeadToward("Shore"), hill->GetComponentInParent<Building>());
    ASSERT_TRUE(RideFrom(hill->down.trigger->transform()->position()));
    EXPECT_EQ(PlayerZone(), IslandZone("Shore"));
    EXPECT_LT(PlayerPosition().y, 0.5f);
    EXPECT_TRUE(WalkAwayTo({-3, 0, -6})) << "toward the keep, past the foot of the lift";
    EXPECT_EQ(PlayerZone(), IslandZone("Shore"));

    for (GameSaveData& data : Game::SavesController()->SaveDatas())
        Game::SavesController()->AutoSave(data);
    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Highland3");
    EXPECT_TRUE(StepUntil([] { return Hill() && Hill()->gameObject()->activeInHierarchy(); }, 10));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
