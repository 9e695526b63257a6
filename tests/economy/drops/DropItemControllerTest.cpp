/*
 * Checks what becomes of things on the ground: where they land, how long they lie there, who may
 * take them and what they turn into. Most tests make a ground, drop things on it with a target
 * position and a lock time in seconds, and then step the engine, because landing, unlocking and
 * pick-up happen over frames. One step is 0.02 s, so the step counts stand for times: 40 steps are
 * 0.8 s. Wood ends on a carrier's back, while brick becomes money when the player takes it.
 */
#include "economy/DropsFixture.h"
#include "frame/GlobalConstants.h"
#include "frame/PlayerData.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/units/CharacterSoundsController.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

#include <filesystem>

namespace {

class DropItemControllerTest : public DropsFixture {};

// One thing before the loop and 49 in it make exactly 50, so the first check on the oldest proves
// that 50 may lie there and that only the next add evicts.
TEST_F(DropItemControllerTest, FiftyFirstThingDestroysTheOldest) {
    DropItemController* ground = MakeGround();
    ThingPtr oldest = Make(wood);
    ground->AddItem(oldest, platform::Vector3(0, 0.5f, 0), 0);
    for (int i = 1; i < 50; ++i)
        ground->AddItem(Make(wood), platform::Vector3(i, 0.5f, 0), 0);
    EXPECT_FALSE(oldest->IsDestroyed());
    // Read before the eviction, while the oldest still holds index 0. Afterwards this thing must
    // be at the front, which shows that the remaining things keep their order of arrival.
    ThingPtr second = ground->GetActiveThings()[1];
    ground->AddItem(Make(wood), platform::Vector3(0, 0.5f, 9), 0);
    EXPECT_TRUE(oldest->IsDestroyed());
    EXPECT_EQ(ground->GetActiveThings().size(), 50u);
    EXPECT_EQ(ground->GetActiveThings().front(), second);
    EXPECT_EQ(ground->ObservableThings()[0].Thing->ThingState(), ThingState::Dropped);
}

TEST_F(DropItemControllerTest, PositionsAreWorldPositionsWhereverTheGroundNodeSits) {
    DropItemController* ground = MakeGround();
    // The ground is moved and turned so that a position wrongly read as local to it would land
    // elsewhere. The things do become its children, which is why the checks compare world
    // positions.
    ground->transform()->SetPosition({10, 0, 0});
    ground->transform()->SetLocalEulerAngles({0, 90, 0});
    ThingPtr placed = Make(wood);
    ThingPtr unplaced = Make(wood, {1, 4, 2});
    ground->AddItem(placed, platform::Vector3(2, 0.5f, 3), 0);
    // Without a target the thing lands 3 further along world x and z than it was made, at height
    // 0.5: (1, 4, 2) becomes (4, 0.5, 5). An offset turned by the ground's 90 degrees would change
    // the sign of one of the two.
    ground->AddItem(unplaced, std::nullopt, 0);
    Steps(40);
    ExpectNear(placed->Position(), {2, 0.5f, 3});
    ExpectNear(unplaced->Position(), {4, 0.5f, 5});
    EXPECT_EQ(placed->Parent(), ground->transform());
    ExpectNear(placed->LocalScale(), GlobalConstants::Things::GROUND_SIZE);
}

TEST_F(DropItemControllerTest, PickUpNeedsTheLockOverAndDistanceStrictlyBelowTheRadius) {
    DropItemController* ground = MakeGround();
    BackPackController* backpack = MakeCarrier("Worker", ThingContainerType::Non, true);
    struct Case {
        float distance;
        bool taken;
    };
    // The radius is 2, and a thing at exactly 2 stays down. It is still lying there in the second
    // round, so a count of 1 then means that only the thing at 1.999 was taken.
    for (Case c : {Case{2.0f, false}, Case{1.999f, true}}) {
        SCOPED_TRACE(c.distance);
        ThingPtr thing = Make(wood, {c.distance, 0, 0});
        ground->AddItem(thing, platform::Vector3(c.distance, 0, 0), 0);
        Steps(40);
        EXPECT_EQ(ground->ContainsThing(thing.get()), !c.taken);
        EXPECT_EQ(backpack->CountOfThings(wood) == 1, c.taken);
    }
    ThingPtr locked = Make(wood, {0.5f, 0, 0});
    // The thing is well within reach, so only the 1 s lock holds it back: after 40 steps (0.8 s)
    // it still lies there, after 55 (1.1 s) it is gone.
    ground->AddItem(locked, platform::Vector3(0.5f, 0, 0), 1.0f);
    Steps(40);  // 0.8 s
    EXPECT_TRUE(ground->ContainsThing(locked.get()));
    Steps(15);
    EXPECT_FALSE(ground->ContainsThing(locked.get()));
    EXPECT_EQ(locked->ThingState(), ThingState::Default);
}

TEST_F(DropItemControllerTest, PlayerTurnsConvertibleThingsIntoMoneyEvenWithAFullBackpack) {
    DropItemController* ground = MakeGround();
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit, true);
    // 27 pieces of wood fill the backpack, so the brick below can't be taken as a thing and has to
    // go the way of money.
    for (int i = 0; i < 27; ++i)
        backpack->AddThing(Make(wood), false);
    ASSERT_TRUE(backpack->IsFull());
    int before = Game::PlayerMoneyController()->MoneyCount();
    ThingPtr coin = Make(brick);
    ground->AddItem(coin, platform::Vector3(0.5f, 0, 0), 0);
    EXPECT_TRUE(ground->IsConvertableThing(brick));
    Steps(2);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), before + 10) << "5 times the biome's 2";
    EXPECT_FALSE(ground->ContainsThing(coin.get()));
    // The money is counted and the thing leaves the ground's list within two steps, but the object
    // itself flies on. After 24 steps it is 1 above the player's origin, and by step 29 it has
    // been destroyed.
    Steps(22);
    ExpectNear(coin->Position(), backpack->transform()->position() + platform::Vector3(0, 1, 0), 0.1f);
    Steps(5);
    EXPECT_TRUE(coin->IsDestroyed());

    BackPackController* worker = MakeCarrier("Worker", ThingContainerType::Non, true);
    // Far from the player, who still stands near the origin: the brick at 20.5 is 0.5 from the
    // worker and out of the player's reach, so only the worker can take it.
    worker->transform()->SetPosition({20, 0, 0});
    ThingPtr brickForWorker = Make(brick, {20.5f, 0, 0});
    ground->AddItem(brickForWorker, platform::Vector3(20.5f, 0, 0), 0);
    Steps(2);
    EXPECT_EQ(worker->CountOfThings(brick), 1) << "only the player converts";
}

TEST_F(DropItemControllerTest, MoneyPickUpFliesOneCoinAndPassesThePickSoundAndVibrationEventsOn) {
    Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(true);
    platform::HeadlessHaptics& haptics = platform::Haptics::UseHeadless();
    auto* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    auto* counterObject = platform::GameObject::Create("Money");
    // The counter stays inactive until its prefab, spawn parent and target are set, so that it
    // never runs with half of them.
    counterObject->SetActive(false);
    counterObject->AddComponent<platform::RectTransform>();
    counterObject->transform()->SetParent(canvas->transform(), false);
    auto* counter = counterObject->AddComponent<MoneyInfoBlock>();
    counter->flyingMoneyController.flyingMoneyPrefab =
        AddTemplate("Tests/Coin", R"({"name": "Coin", "components": [{"type": "RectTransform"}]})");
    counter->flyingMoneyController.spawnParent = canvas->transform();
    counter->flyingMoneyController.targetTransform = counterObject->transform();
    counterObject->SetActive(true);
    DropItemController* ground = MakeGround();

    SoundEventConfig pick;
    VibrationEventConfig pickVibration;
    // Made without the flag that gives the other carriers their pick-up unit. The unit is added by
    // hand below, together with the sound parts, while the player is inactive, so the configs are
    // in place before activation.
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
    platform::GameObject* player = backpack->gameObject();
    player->SetActive(false);
    auto* receiver = player->AddComponent<SoundEventReceiver>();
    auto* sounds = player->AddComponent<CharacterSoundsController>();
    sounds->pickItemConfig = &pick;
    sounds->pickVibroConfig = &pickVibration;
    player->AddComponent<DropItemPickUpUnit>();
    player->SetActive(true);

    ground->AddItem(Make(brick), platform::Vector3(0.5f, 0, 0), 0);
    Steps(2);
    EXPECT_EQ(counter->flyingMoneyController.ActiveCount(), 1);
    EXPECT_EQ(counter->flyCountDecrease, 10) << "one coin worth the whole amount";
    // The configs are locals of this test, so comparing addresses proves that exactly these events
    // were passed on.
    EXPECT_EQ(receiver->Active(), &pick);
    EXPECT_EQ(Game::SmartVibroController()->LastPlayed(), &pickVibration);
    ASSERT_FALSE(haptics.Requests().empty());
    EXPECT_FLOAT_EQ(haptics.Requests().back().amplitude, pickVibration.Force());
}

TEST_F(DropItemControllerTest, FirstRegisteredUnitWinsAndUnwillingUnitsLeaveThings) {
    DropItemController* ground = MakeGround();
    BackPackController* first = MakeCarrier("First", ThingContainerType::Non, true);
    BackPackController* second = MakeCarrier("Second", ThingContainerType::Non, true);
    ThingPtr thing = Make(wood);
    // The thing is in reach of both carriers, so the order in which they were made decides.
    ground->AddItem(thing, platform::Vector3(0.5f, 0, 0), 0);
    Steps(2);
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(second->Count(), 0);

    first->GetComponent<DropItemPickUpUnit>()->AbleGetItems = false;
    // One carrier is unwilling and the other inactive, so nobody takes the thing. Once the second
    // is active again, it picks up what was already lying there, without a new drop.
    second->gameObject()->SetActive(false);
    ThingPtr left = Make(wood);
    ground->AddItem(left, platform::Vector3(0.5f, 0, 0), 0);
    Steps(5);
    EXPECT_TRUE(ground->ContainsThing(left.get()));
    second->gameObject()->SetActive(true);
    Steps(2);
    EXPECT_EQ(second->Count(), 1);
}

TEST_F(DropItemControllerTest, BiomeMultiplierIsClampedAndDefaultsToOne) {
    DropItemConfig config;
    // The list is still empty here, which gives 1 for any index. With three entries, index 5 falls
    // back to the last (3) and -1 to the first (1).
    EXPECT_EQ(config.GetBiomSoftCurrencyMultiply(5), 1);
    config.BiomSoftCurrencyMultiply = {1, 2, 3};
    EXPECT_EQ(config.GetBiomSoftCurrencyMultiply(5), 3);
    EXPECT_EQ(config.GetBiomSoftCurrencyMultiply(-1), 1);
    EXPECT_EQ(config.GetBiomSoftCurrencyMultiply(1), 2);
}

// A mined block's thing lands next to a standing character, ends on its back, and comes back after a restart
// through the save file.
TEST_F(DropItemControllerTest, DroppedThingEndsOnTheBackAndSurvivesARestart) {
    DropItemController* ground = MakeGround();
    BackPackController* backpack = MakeCarrier("Player", ThingContainerType::UserUnit, true, false, true);
    ThingPtr mined = Make(wood, {3, 1, 0});
    // The thing starts 3 away, outside the radius, and lands about 1.1 away, inside it. The 60
    // steps (1.2 s) cover the 0.5 s lock and the flight to the back.
    ground->AddItem(mined, platform::Vector3(1, 0.5f, 0), 0.5f);
    Steps(60);
    ASSERT_EQ(backpack->Count(), 1);
    EXPECT_EQ(mined->Parent(), backpack->root.Get());
    ExpectNear(mined->Position(), backpack->root->position());
    ExpectNear(mined->LocalScale(), platform::Vector3(0.4f));

    // The save for reading below is built with the same flags, so that the same part of the data
    // is written and read.
    GameSaveData save(false, false, true, false, false, false, false, false, false);
    backpack->UpdateSavableData(save);
    std::string file = save.SaveNextCopy(folders.data.str(), 0);
    ASSERT_FALSE(file.empty());
    // The old carrier is renamed and destroyed, and a frame passes, before the next one is made
    // under the name Player, so the two never share it.
    backpack->gameObject()->SetName("Gone");
    platform::Destroy(backpack->gameObject());
    Steps(1);

    GameSaveData reloaded(false, false, true, false, false, false, false, false, false);
    ASSERT_TRUE(reloaded.LoadFromFile((std::filesystem::path(folders.data.str()) / file).string()));
    BackPackController* restarted = MakeCarrier("Player", ThingContainerType::UserUnit, true, false, true);
    restarted->LoadFrom(reloaded);
    Steps(40);
    ASSERT_EQ(restarted->Count(), 1);
    EXPECT_EQ(restarted->MyThings()[0]->Config(), wood);
    EXPECT_EQ(restarted->MyThings()[0]->Parent(), restarted->root.Get());
}

}  // namespace
