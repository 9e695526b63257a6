/*
 * Checks how a storage takes things from a carrier in its in volume and gives them to one in its
 * out volume. The fixture raises the volumes' observer events itself instead of moving colliders,
 * then steps the engine so the storage can move things one at a time. Tests compare the counts on
 * both sides, which kind may pass, and who is served when carriers change.
 */
#include "economy/DropsFixture.h"
#include "economy/things/ThingStorage.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "player/units/OnTriggerObserver.h"

using platform::GameObject;
using platform::Vector3;

namespace {

constexpr double kStorageFrame = 1.0 / 50;

// A wood storage with its two volumes, and a carrier with a collider to walk in with.
class ThingStorageTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        auto* site = GameObject::Create("Storage");
        // The site stays inactive until every field is set, so the storage wakes with its volumes
        // and root in place. The fixture adds no OnTriggerObserver; Enter relies on the storage
        // having put one on each volume.
        site->SetActive(false);
        auto* root = GameObject::Create("Root");
        root->transform()->SetParent(site->transform(), false);
        root->transform()->SetLocalPosition({0, 0.5f, 0});
        storage = site->AddComponent<ThingStorage>();
        storage->thing = wood;
        storage->storageRoot = root->transform();
        storage->inTrigger = Volume("In");
        storage->outTrigger = Volume("Out");
        site->SetActive(true);
    }
    static platform::Collider* Volume(const char* name) {
        auto* box = GameObject::Create(name)->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        return box;
    }
    // Also makes the new carrier's collider the one Enter and Exit report. After a second call,
    // the first carrier can no longer be made to enter or leave.
    BackPackController* Carrier(const std::string& name) {
        BackPackController* backpack = MakeCarrier(name, ThingContainerType::UserUnit);
        collider = backpack->gameObject()->AddComponent<platform::SphereCollider>();
        return backpack;
    }
    // What the volume's observer reports when the carrier walks in or out.
    void Enter(platform::Collider* volume) {
        auto* observer = volume->GetComponent<OnTriggerObserver>();
        ASSERT_NE(observer, nullptr);
        observer->OnEnter.Raise(observer, collider);
    }
    void Exit(platform::Collider* volume) {
        auto* observer = volume->GetComponent<OnTriggerObserver>();
        observer->OnExit.Raise(observer, collider);
    }
    // Steps until the storage holds the count; the seconds it took.
    float StepUntilStored(size_t count, float limit = 3) {
        const float start = platform::Time::time();
        while (storage->Things().size() < count && platform::Time::time() - start < limit)
            engine.Step(kStorageFrame);
        return platform::Time::time() - start;
    }

    ThingStorage* storage = nullptr;
    platform::Collider* collider = nullptr;
};

TEST_F(ThingStorageTest, UnloadsOnlyTheStoredKindFromTheTopOneByOneIntoAPile) {
    BackPackController* backpack = Carrier("Player");
    for (int i = 0; i < 4; ++i)
        backpack->AddThing(Make(wood), false);
    backpack->AddThing(Make(stone), false);  // on top: the wood below is out of reach
    Enter(storage->inTrigger.Get());
    // Ten frames are 0.2 s, twice the 0.1 s delay, so an empty storage here is due to the stone
    // and not to waiting.
    for (int i = 0; i < 10; ++i)
        engine.Step(kStorageFrame);
    EXPECT_TRUE(storage->Things().empty());
    EXPECT_EQ(backpack->Count(), 5);

    // Takes the stone out of the backpack and uncovers the wood. The carrier has not left, so the
    // next frame unloads without a new Enter.
    ASSERT_NE(backpack->GetThing(stone), nullptr);
    engine.Step(kStorageFrame);
    ASSERT_EQ(storage->Things().size(), 1u);
    // Each further thing waits the delay and one more frame.
    const float seconds = StepUntilStored(4);
    // Three more things at 0.1 + 0.02 s each make 0.36 s, with one frame of tolerance per thing.
    EXPECT_NEAR(seconds, 3 * (0.1 + kStorageFrame), 3 * kStorageFrame);
    EXPECT_TRUE(backpack->IsEmpty());

    for (int i = 0; i < 60; ++i)
        engine.Step(kStorageFrame);  // the flights land
    const ThingPtr& fourth = storage->Things()[3];
    EXPECT_EQ(fourth->Parent(), storage->storageRoot.Get());
    // The fourth thing lies 0.3 above the root; the root itself is 0.5 up, which gives the world
    // height of 0.8 below.
    EXPECT_NEAR(fourth->LocalPosition().y, 0.3f, 1e-4f);
    EXPECT_NEAR(fourth->Position().y, 0.8f, 1e-4f);
}

TEST_F(ThingStorageTest, LeavingStopsAndAnotherCarrierTakesTheVolumeOver) {
    BackPackController* first = Carrier("First");
    for (int i = 0; i < 6; ++i)
        first->AddThing(Make(wood), false);
    Enter(storage->inTrigger.Get());
    StepUntilStored(2);
    Exit(storage->inTrigger.Get());
    // Read after Exit, so the 30 frames that follow, 0.6 s, must not change it.
    const int left = first->Count();
    for (int i = 0; i < 30; ++i)
        engine.Step(kStorageFrame);
    EXPECT_EQ(first->Count(), left) << "nothing is taken after leaving";

    Enter(storage->inTrigger.Get());
    // The first carrier is still inside and never reports leaving; the second one's Enter alone
    // has to replace it.
    BackPackController* second = Carrier("Second");
    second->AddThing(Make(wood), false);
    Enter(storage->inTrigger.Get());
    const int firstLeft = first->Count();
    for (int i = 0; i < 30; ++i)
        engine.Step(kStorageFrame);
    EXPECT_TRUE(second->IsEmpty());
    EXPECT_EQ(first->Count(), firstLeft) << "only the last carrier to enter is served";
}

TEST_F(ThingStorageTest, LoadsFromTheTopIntoBackpacksThatTakeTheKind) {
    BackPackController* filler = Carrier("Filler");
    for (int i = 0; i < 3; ++i)
        filler->AddThing(Make(wood), false);
    Enter(storage->inTrigger.Get());
    StepUntilStored(3);
    Exit(storage->inTrigger.Get());
    // Kept only to compare identity later: the last thing stored should be the first handed out.
    const Thing* top = storage->Things().back().get();

    BackPackController* bricks = Carrier("Bricks");
    // One brick is enough to make this backpack refuse wood, although it has entered the volume.
    bricks->AddThing(Make(brick), false);
    Enter(storage->outTrigger.Get());
    for (int i = 0; i < 20; ++i)
        engine.Step(kStorageFrame);
    EXPECT_EQ(storage->Things().size(), 3u) << "another family keeps the pile";
    EXPECT_EQ(bricks->Count(), 1);
    Exit(storage->outTrigger.Get());

    BackPackController* taker = Carrier("Taker");
    Enter(storage->outTrigger.Get());
    engine.Step(kStorageFrame);
    ASSERT_EQ(taker->Count(), 1);
    EXPECT_EQ(taker->MyThings().back().get(), top);
    // The remaining two things have 20 frames, 0.4 s, to follow the first.
    for (int i = 0; i < 20; ++i)
        engine.Step(kStorageFrame);
    EXPECT_TRUE(storage->Things().empty());
    EXPECT_EQ(taker->Count(), 3);
}

}  // namespace
