/*
 * Checks timed and infinite character boosts, and the riding mounts that grant one of them, on an
 * engine stepped by hand. The fixture fills a catalogue of boost configs and builds a character
 * whose controller adds, counts down, saves and restores boosts. Tests watch the outcome through
 * backpack capacity, mining multiplier, collider radius, events and stored preferences.
 * Preferences outlive a destroyed character, and restoring happens while a character starts, so a
 * saved state must be written before the character is made. Later tests turn to the mounts service
 * with its cloud record, the bridge game controller and the reward panel.
 */
#include "economy/TestAssets.h"
#include "economy/backpack/BackPackController.h"
#include "frame/GameFixture.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/AllAnimalsConfig.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/BackpackAspectConfig.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/CharacterBridgeGameAspectsController.h"
#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "progression/boosts/RidingAnimalAspect.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"
#include "progression/boosts/SpeedUpSeveralFactoriesAspectConfig.h"
#include "ui/panels/finish/BaseRewardedFinishPanel.h"
#include "world/mining/MiningUnit.h"

#include <string>
#include <vector>

using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;
using platform::Prefs;
using test_assets::Add;

namespace {

// The character reads these same config objects through the catalogue, so a value changed through
// a fixture pointer shows up in boosts added afterwards.
class CharacterAspectsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Tools and backpack get a known finite length that the expected numbers below are built
        // on. Factories keeps its own defaults, and the level finish test relies on those making
        // it infinite.
        tools = Timed(Add<EnchantedToolsAspectConfig>("Boosts/Tools"), 60);
        backpack = Timed(Add<BackpackAspectConfig>("Boosts/Backpack"), 60);
        factories = Add<SpeedUpSeveralFactoriesAspectConfig>("Boosts/Factories");
        pig = Add<RidingAnimalAspectConfig>("Boosts/Pig");
        catalogue = Add<CharacterAspectsConfig>("Boosts/Catalogue");
        catalogue->Configs = {tools, backpack, factories, pig};
    }
    // Clears the infinite flag together with setting the length, since an infinite boost would
    // ignore the seconds. Returning the config under its own type lets the call wrap Add.
    template <class C>
    static C* Timed(C* config, float seconds) {
        config->duration = seconds;
        config->isInfinite = false;
        return config;
    }
    // A character with a backpack of 10 and a mining unit; Start has run.
    template <class Controller = CharacterAspectsController>
    Controller* MakeCharacter() {
        GameObject* object = GameObject::Create("Player");
        // The object stays inactive while components are added and filled in, so the bag size and
        // the catalogue are in place before the controller starts and looks for saved boosts.
        object->SetActive(false);
        auto* bag = object->AddComponent<BackPackController>();
        bag->thingContainerType = ThingContainerType::UserUnit;
        bag->defaultThingsCount = 10;
        object->AddComponent<MiningUnit>();
        auto* aspects = object->AddComponent<Controller>();
        aspects->characterAspects = catalogue;
        object->SetActive(true);
        // This frame also counts against restored boosts: one saved with 42.5 seconds stands at
        // 42.48 when the caller gets the character.
        engine.Step(0.02);
        return aspects;
    }
    // Shows whether the backpack boost is really applied and not just listed: 10 is the plain bag,
    // 20 the bag with the config's factor of 2, and 30 the remote factor of 3.
    static int Capacity(CharacterAspectsController* c) {
        return c->GetComponent<BackPackController>()->MaxThingsCount();
    }
    // Writes the layout the controller restores from: a count, then a type number and the seconds
    // left under keys numbered from 0. Call it before MakeCharacter, as a running character does
    // not pick it up.
    static void Saved(const std::vector<std::pair<AspectType, float>>& entries) {
        Prefs::SetInt(CharacterAspectsController::aspectsCountKey, static_cast<int>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            Prefs::SetInt(CharacterAspectsController::GetAspectIndexKey(static_cast<int>(i)),
                          static_cast<int>(entries[i].first));
            Prefs::SetFloat(CharacterAspectsController::GetAspectDurationKey(static_cast<int>(i)), entries[i].second);
        }
    }
    // Seconds in frames of 0.25 s, which add up without rounding.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds * 4 + 0.5f), 0.25); }

    EnchantedToolsAspectConfig* tools = nullptr;
    BackpackAspectConfig* backpack = nullptr;
    SpeedUpSeveralFactoriesAspectConfig* factories = nullptr;
    RidingAnimalAspectConfig* pig = nullptr;
    CharacterAspectsConfig* catalogue = nullptr;
};

// Adding a boost that is already active refreshes the existing one: the timer goes back to the
// full 60 seconds, the set keeps one entry and OnAspectAdded stays at one call.
TEST_F(CharacterAspectsTest, AddingAgainRestartsTheTimerWithoutASecondAnnouncement) {
    CharacterAspectsController* aspects = MakeCharacter();
    int added = 0;
    auto sub = aspects->OnAspectAdded.Subscribe([&](BaseAspect*) { ++added; });
    aspects->AddAspect(AspectType::EnchantedTools, true, false);
    EXPECT_EQ(aspects->GetComponent<MiningUnit>()->MineMiltiplier, 2) << "activated on addition";
    // Forty frames of 0.25 s take the timer from 60 to 50, so the refresh below has a visible
    // effect.
    Seconds(10);
    EXPECT_NEAR(aspects->GetAspectOfType(AspectType::EnchantedTools)->CurrentDuration, 50, 0.01f);
    aspects->AddAspect(AspectType::EnchantedTools, true, false);
    BaseAspect* boost = aspects->GetAspectOfType(AspectType::EnchantedTools);
    EXPECT_FLOAT_EQ(boost->CurrentDuration, 60);
    EXPECT_FLOAT_EQ(boost->MaxDuration, 60);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(aspects->ActiveAspects().size(), 1u);

    // The last argument makes the boost infinite even though its config is finite. The 100 seconds
    // that follow are well past the 60 a timed boost would last.
    aspects->AddAspect(AspectType::EnchantedTools, false, true);
    Seconds(100);
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::EnchantedTools)) << "forced infinite on refresh";
}

// Frames go on at time scale 0 but take nothing off the timer. At scale 2, five seconds of frames
// take off ten, which leaves 50 of 60, and Percent gives the share still left, about 0.83.
TEST_F(CharacterAspectsTest, CountdownRunsOnScaledTime) {
    CharacterAspectsController* aspects = MakeCharacter();
    aspects->AddAspect(AspectType::Backpack, false, false);
    BaseAspect* boost = aspects->GetAspectOfType(AspectType::Backpack);
    platform::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_FLOAT_EQ(boost->CurrentDuration, 60) << "a paused game keeps the seconds";
    platform::Time::SetTimeScale(2);
    Seconds(5);
    EXPECT_NEAR(boost->CurrentDuration, 50, 0.01f);
    EXPECT_NEAR(boost->Percent(), 50.0f / 60, 1e-4);
}

TEST_F(CharacterAspectsTest, BoostsRunningOutInOneFrameAreUndoneRemovedAnnouncedAndSavedOnce) {
    CharacterAspectsController* aspects = MakeCharacter();
    aspects->AddAspect(AspectType::EnchantedTools, false, false);
    aspects->AddAspect(AspectType::Backpack, false, false);
    EXPECT_EQ(Capacity(aspects), 20);
    std::vector<std::string> removed;
    // The listener asks the controller for the boost being announced, which fixes the order: the
    // boost leaves the set first and listeners are told afterwards.
    auto sub = aspects->OnAspectRemoved.Subscribe([&](BaseAspect* a) {
        removed.push_back(AspectTypeName(a->AspectType()));
        EXPECT_EQ(aspects->GetAspectOfType(a->AspectType()), nullptr) << "listeners see the set without it";
    });
    // 59.75 seconds make 239 frames, one short of the end, so both boosts still have 0.25 s and
    // must expire together in the next frame.
    Seconds(59.75f);
    EXPECT_TRUE(removed.empty());
    // Read this late so that periodic saves during the countdown are left out. The last frame may
    // then add a single save, although two boosts end in it.
    int saves = Prefs::SaveCount();
    Seconds(0.25f);
    // Removal is announced in the order the boosts were added.
    EXPECT_EQ(removed, (std::vector<std::string>{"EnchantedTools", "Backpack"}));
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
    EXPECT_EQ(Prefs::GetInt(CharacterAspectsController::aspectsCountKey), 0);
    EXPECT_EQ(Capacity(aspects), 10);
    EXPECT_EQ(aspects->GetComponent<MiningUnit>()->MineMiltiplier, 1);
}

TEST_F(CharacterAspectsTest, AutoSaveEveryDelayWhileBoostsAreActiveOnly) {
    CharacterAspectsController* idle = MakeCharacter();
    int saves = Prefs::SaveCount();
    Seconds(25);
    EXPECT_EQ(Prefs::SaveCount(), saves) << "nothing to save";
    // The longer duration has to be set before the boost is added, because the boost takes its
    // length from the config at that point.
    Timed(backpack, 100);
    idle->AddAspect(AspectType::Backpack, true, false);
    // Counted again after the addition, which itself saves, so that the difference holds periodic
    // saves alone.
    saves = Prefs::SaveCount();
    Seconds(25);
    EXPECT_EQ(Prefs::SaveCount(), saves + 2);
    // The stored value is from the second periodic save, 20 seconds after the addition: 100 - 20 =
    // 80, while the live timer has already reached 75. The idle 25 seconds before the addition did
    // not shift this rhythm.
    EXPECT_NEAR(Prefs::GetFloat(CharacterAspectsController::GetAspectDurationKey(0)), 80, 0.01f);
}

TEST_F(CharacterAspectsTest, RestoreSkipsRidingAnimalsSpentAndUnknownEntries) {
    // One entry per outcome: the backpack is restored, the riding animal is left out, the tools
    // have no seconds left, and type 9 has no config, which is the one case expected in the log.
    Saved({{AspectType::Backpack, 42.5f},
           {AspectType::RidingAnimal, 30},
           {AspectType::EnchantedTools, 0},
           {static_cast<AspectType>(9), 10}});
    // The capture has to exist before the character, because the error is logged while it starts.
    LogCapture log;
    CharacterAspectsController* aspects = MakeCharacter();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find config for 9"));
    ASSERT_EQ(aspects->ActiveAspects().size(), 1u);
    BaseAspect* restored = aspects->GetAspectOfType(AspectType::Backpack);
    ASSERT_TRUE(restored);
    EXPECT_NEAR(restored->CurrentDuration, 42.5f - 0.02f, 1e-3) << "the first frame already counted";
    // The full length comes from the config and not from the save, so a restored boost shows 42.5
    // of 60 seconds and not a full bar.
    EXPECT_FLOAT_EQ(restored->MaxDuration, 60);
    EXPECT_EQ(Capacity(aspects), 20) << "restored boosts are activated";
}

TEST_F(CharacterAspectsTest, InfiniteBoostsAreDroppedSilentlyWhenTheLevelFinishesTimedOnesLiveOn) {
    // The level exists before the character is made, so the controller can find it and hear its
    // state change.
    auto* level = GameObject::Create("Level")->AddComponent<InGameControllerBase>();
    CharacterAspectsController* aspects = MakeCharacter();
    aspects->AddAspect(AspectType::UpgradeSeveralFactories, true, false);
    aspects->AddAspect(AspectType::Backpack, true, false);
    EXPECT_EQ(Prefs::GetInt(CharacterAspectsController::aspectsCountKey), 2) << "the infinite one is saved too";

    // A restart within the level brings the infinite boost back as infinite.
    platform::Destroy(aspects->gameObject());
    // A frame runs between Destroy and the new character, so the old character is gone before its
    // successor restores the same preferences.
    engine.Step(0.02);
    aspects = MakeCharacter();
    ASSERT_TRUE(aspects->GetAspectOfType(AspectType::UpgradeSeveralFactories));
    EXPECT_TRUE(aspects->GetAspectOfType(AspectType::UpgradeSeveralFactories)->IsInfinite);

    int removed = 0;
    auto sub = aspects->OnAspectRemoved.Subscribe([&](BaseAspect*) { ++removed; });
    // Finishing drops the infinite boost without calling OnAspectRemoved, hence the count of 0,
    // and rewrites the save to one entry. That rewrite is what keeps the infinite boost out of the
    // next level.
    level->SetInGameState(GameState::Finished);
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::UpgradeSeveralFactories));
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(Capacity(aspects), 20) << "the timed boost keeps working until the scene goes";
    EXPECT_EQ(Prefs::GetInt(CharacterAspectsController::aspectsCountKey), 1);

    // The next level.
    platform::Destroy(level->gameObject());
    platform::Destroy(aspects->gameObject());
    engine.Step(0.02);
    aspects = MakeCharacter();
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::UpgradeSeveralFactories));
}

TEST_F(CharacterAspectsTest, FailuresAreLoggedAndAddNothing) {
    CharacterAspectsController* aspects = MakeCharacter();
    // Shrinking the catalogue after the character has started still matters, since configs are
    // looked up at the moment of adding.
    catalogue->Configs = {tools};
    // A failed addition must leave the stored boosts untouched, so it may not trigger a save
    // either.
    int saves = Prefs::SaveCount();
    LogCapture log;
    aspects->AddAspect(AspectType::SeveralFarmers, true, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find config for SeveralFarmers"));
    EXPECT_EQ(Prefs::SaveCount(), saves);

    // A boost given a config of another kind starts spent and leaves in the next frame.
    RidingAnimalAspect wrong;
    wrong.Initialize(backpack, aspects->gameObject());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wrong aspect config! My type is RidingAnimal, config type = Backpack"));
    EXPECT_FLOAT_EQ(wrong.MaxDuration, 0);
    EXPECT_TRUE(wrong.IsFinished());
    // Refresh reports a mismatch in its own words, with the config's path where Initialize gave
    // the two types. The expected texts keep the spelling that is logged.
    wrong.Refresh(backpack);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mistmatch casting type of config! Boosts/Backpack"));
    EXPECT_FLOAT_EQ(wrong.speedMultiplier, 2) << "the kind's own values stay";
}

TEST_F(CharacterAspectsTest, RemoteRecordOverridesTheBackpackFactorAndTheEffectLine) {
    // The remote record is reached through Game, so Game has to be initialised before the record
    // is touched.
    Game::Init();
    CharacterAspectsController* aspects = MakeCharacter();
    backpack->MultiplyDescriptionText = "x{0} size";
    EXPECT_EQ(backpack->GetMultiplyDescriptionText(), "x2 size");
    // A reference into the live data: setting the fields below changes what the config and new
    // boosts read at once, with no reload.
    BackpackRemoteData& remote = Game::AdsBonusBehaviourController()->data.backpackData;
    remote.use = true;
    remote.multiplier = 3;
    remote.infinite = true;
    EXPECT_EQ(backpack->GetMultiplyDescriptionText(), "x3 size");
    aspects->AddAspect(AspectType::Backpack, false, false);
    // 10 * 3 = 30, the remote factor in place of the config's 2. The remote infinite flag also
    // wins over the finite config and over the false passed to AddAspect.
    EXPECT_EQ(Capacity(aspects), 30);
    EXPECT_TRUE(aspects->GetAspectOfType(AspectType::Backpack)->IsInfinite);

    // The pig's line states the speed the ride gives, from the remote record when it is used.
    pig->MultiplyDescriptionText = "x{0}";
    struct Case {
        float speed;
        const char* text;
    };
    // The number is written in its shortest form: 2 gives "x2" without decimals, and 1.3f gives
    // "x1.3" without float noise.
    for (const Case& c : std::vector<Case>{{2, "x2"}, {1.3f, "x1.3"}}) {
        pig->speedMultiplier = c.speed;
        EXPECT_EQ(pig->GetMultiplyDescriptionText(), c.text);
    }
    RidingAnimalRemoteData& ride = Game::AdsBonusBehaviourController()->data.rAnimalData;
    ride.use = true;
    // The two remote speeds differ on purpose, and both differ from the 1.3 left by the loop, so
    // "x1.5" can only come from speedCoefficient.
    ride.speedCoefficient = 1.5f;
    ride.speedVisual = 2;
    EXPECT_EQ(pig->GetMultiplyDescriptionText(), "x1.5");
}

TEST_F(CharacterAspectsTest, RidingGivesTheColliderItsOwnRadiusBackAndSwitchingMountsSwapsBoosts) {
    CharacterAspectsController* aspects = MakeCharacter();
    auto* collider = aspects->gameObject()->AddComponent<platform::CharacterController>();
    collider->SetRadius(0.35f);
    auto* other = Add<RidingAnimalAspectConfig>("Boosts/Horse");
    pig->CharacterRadius = 0.8f;
    other->CharacterRadius = 1.1f;

    std::vector<std::string> events;
    // Recording the radius inside the listener shows that the ride is already applied when it is
    // announced. std::to_string writes six decimals, hence "0.800000".
    auto a = aspects->OnAspectAdded.Subscribe(
        [&](BaseAspect*) { events.push_back("added " + std::to_string(collider->radius())); });
    auto r = aspects->OnAspectRemoved.Subscribe([&](BaseAspect*) { events.push_back("removed"); });
    int saves = Prefs::SaveCount();
    aspects->OnActiveAnimalChanged(pig);
    EXPECT_FLOAT_EQ(collider->radius(), 0.8f);
    aspects->OnActiveAnimalChanged(nullptr);
    EXPECT_FLOAT_EQ(collider->radius(), 0.35f);
    // Changing the radius between two rides tells a fresh reading from one remembered at the first
    // ride, which would give back 0.35 at the end.
    collider->SetRadius(0.4f);
    aspects->OnActiveAnimalChanged(other);
    EXPECT_FLOAT_EQ(collider->radius(), 1.1f);
    aspects->OnActiveAnimalChanged(nullptr);
    EXPECT_FLOAT_EQ(collider->radius(), 0.4f) << "a later boost reads the radius again";
    EXPECT_EQ(events, (std::vector<std::string>{"added 0.800000", "removed", "added 1.100000", "removed"}));
    // Two mounts and two dismounts make the four saves.
    EXPECT_EQ(Prefs::SaveCount(), saves + 4) << "each change is saved";
    EXPECT_FALSE(aspects->HasAspectOfType(AspectType::RidingAnimal));
}

TEST_F(CharacterAspectsTest, MountsServiceAnnouncesTheOldMountGoneBeforeTheNewOne) {
    auto* all = Add<AllAnimalsConfig>("Boosts/AllAnimals");
    auto* horse = Add<RidingAnimalAspectConfig>("Boosts/Horse");
    pig->FromAds = true;
    all->AllAnimals = {pig, horse};
    RidingAnimalsController mounts(all);
    std::vector<RidingAnimalAspectConfig*> seen;
    auto sub = mounts.OnActiveAnimalChanged.Subscribe([&](RidingAnimalAspectConfig* a) { seen.push_back(a); });
    // Adding the pig also mounts it, so it is the first entry in the list of announcements.
    mounts.AddMounts({pig}, false);
    mounts.Mount(horse);
    // Listeners get nullptr between two mounts, which lets the character take off the old ride's
    // boost and radius before the new one is applied.
    EXPECT_EQ(seen, (std::vector<RidingAnimalAspectConfig*>{pig, nullptr, horse}));
    EXPECT_EQ(Prefs::GetString(RidingAnimalsController::GetNumberedAnimalIndex(0)), "Boosts/Pig");

    LogCapture log;
    mounts.AddActiveAnimal({Add<RidingAnimalAspectConfig>("Boosts/Stray")});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Didn't find animal with config = Boosts/Stray"));
    // A second service built on the same preferences stands for the next start. It finds the pig
    // as the one owned mount, and neither the stray nor the horse.
    RidingAnimalsController reloaded(all);
    EXPECT_EQ(reloaded.ActiveAnimals().size(), 1u);
    EXPECT_EQ(reloaded.ActiveAnimal(), nullptr) << "the horse was never owned: the next start mounts nothing";
    EXPECT_EQ(Prefs::GetInt("CTVNT_KN"), -1);

    mounts.Mount(pig);
    EXPECT_EQ(RidingAnimalsController(all).ActiveAnimal(), pig) << "an owned mount is stored";
}

TEST_F(CharacterAspectsTest, MountsCloudRecordRoundTripsAndGrantAllOwnsTheCatalogue) {
    auto* all = Add<AllAnimalsConfig>("Boosts/AllAnimals");
    auto* horse = Add<RidingAnimalAspectConfig>("Boosts/Horse");
    pig->FromAds = true;
    all->AllAnimals = {horse, pig};
    RidingAnimalsController mounts(all);
    mounts.GrantAllAnimals();
    EXPECT_EQ(mounts.ActiveAnimals(), (std::vector<RidingAnimalAspectConfig*>{horse, pig}));
    EXPECT_EQ(mounts.ActiveAnimal(), horse) << "the first of the catalogue is mounted";

    // The record holds config names and not indices, so it does not depend on the catalogue order
    // of the device that reads it.
    const RidingAnimalsController::CloudSaveToJson record = mounts.SaveForCloud();
    const platform::Json json = record.ToJson();
    EXPECT_EQ(json, platform::Json::parse(R"({"mounted": "Boosts/Horse", "activeAnimals": ["Boosts/Horse",
        "Boosts/Pig"]})"));
    auto read = RidingAnimalsController::CloudSaveToJson::FromJson(json);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Equals(&record));
    EXPECT_FALSE(read->Equals(nullptr));

    // Another device's record: only the pig, mounted; a name outside the catalogue is skipped.
    RidingAnimalsController other(all);
    auto cloud = RidingAnimalsController::CloudSaveToJson::FromJson(
        platform::Json::parse(R"({"mounted": "Boosts/Pig", "activeAnimals": ["Boosts/Pig", "Boosts/Dragon"]})"));
    other.LoadFromCloud(cloud);
    EXPECT_EQ(other.ActiveAnimals(), (std::vector<RidingAnimalAspectConfig*>{pig}));
    EXPECT_EQ(other.ActiveAnimal(), pig);
    EXPECT_EQ(Prefs::GetInt("RDNSM_CNT"), 1);
    // The pig is second in the catalogue but first among the owned mounts, so 0 is its place in
    // the owned list.
    EXPECT_EQ(Prefs::GetInt("CTVNT_KN"), 0);

    // Empty mounted while mounted: dismounted twice over; no owned list clears the owned mounts.
    std::vector<RidingAnimalAspectConfig*> seen;
    auto sub = other.OnActiveAnimalChanged.Subscribe([&](RidingAnimalAspectConfig* a) { seen.push_back(a); });
    // A default record differs from std::nullopt below: it is a real record that owns nothing, so
    // it clears the list, while nullopt is ignored.
    other.LoadFromCloud(RidingAnimalsController::CloudSaveToJson{});
    EXPECT_EQ(seen, (std::vector<RidingAnimalAspectConfig*>{nullptr, nullptr}));
    EXPECT_TRUE(other.ActiveAnimals().empty());
    other.LoadFromCloud(std::nullopt);
    EXPECT_EQ(seen.size(), 2u) << "no record changes nothing";

    LogCapture log;
    EXPECT_FALSE(RidingAnimalsController::CloudSaveToJson::FromJson(platform::Json::parse(R"({"mounted": 3})")));
    EXPECT_FALSE(RidingAnimalsController::CloudSaveToJson::FromJson(platform::Json::parse("[1]")));
    // Counted before the null value is parsed, so the two errors belong to the wrong field type
    // and the array root.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_FALSE(RidingAnimalsController::CloudSaveToJson::FromJson(platform::Json()));
}

// The saved 30 seconds stay exactly 30, even through the frame run by MakeCharacter, and the
// capacity stays at 10. This controller lists what the player owns without applying it or counting
// it down.
TEST_F(CharacterAspectsTest, BridgeGameCharacterAnnouncesRestoredBoostsButNeverRunsThem) {
    Saved({{AspectType::Backpack, 30}});
    auto* aspects = MakeCharacter<CharacterBridgeGameAspectsController>();
    BaseAspect* restored = aspects->GetAspectOfType(AspectType::Backpack);
    ASSERT_TRUE(restored);
    EXPECT_EQ(Capacity(aspects), 10) << "not activated";
    Seconds(40);
    EXPECT_FLOAT_EQ(restored->CurrentDuration, 30);
    // Called directly because this test has no level object to send the state change.
    aspects->OnChangeInGameState(GameState::Finished);
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
}

TEST_F(CharacterAspectsTest, RewardTrackEntryWithABoostGrantsAndSavesIt) {
    // The config file has to be in place before Game::Init, so that the reward track is built from
    // these two entries.
    folders.resources.Write("Configs/BridgeGameRewardsConfig.json", R"({"type": "BridgeGameRewardsConfig", "fields": {
        "rewards": [{"RewardCount": 5, "AddAspect": true, "RewardedAspect": "Backpack"}], "cycledRewards": [
        {"RewardCount": 7}]}})");
    Game::Init();
    CharacterAspectsController* aspects = MakeCharacter();
    auto* panel = GameObject::Create("Finish")->AddComponent<BaseRewardedFinishPanel>();
    panel->SetReward();
    EXPECT_TRUE(aspects->HasAspectOfType(AspectType::Backpack));
    EXPECT_EQ(Prefs::GetInt(CharacterAspectsController::aspectsCountKey), 1);
    // The second call moves on from the one-time rewards to the cycled entry, which has no
    // AddAspect field, so the set stays at one boost.
    panel->SetReward();
    EXPECT_EQ(aspects->ActiveAspects().size(), 1u) << "the next entry brings no boost";
}

}  // namespace
