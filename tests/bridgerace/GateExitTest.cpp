#include "RaceFixture.h"
#include "bridgerace/course/GateExit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

namespace {

// A bridge with its exit door: the door's trigger is out of the way, so the tests say who walks up and away.
class GateExitTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        auto* doorAnim = test_assets::Add<platform::AnimatorController>("Tests/Door");
        platform::AnimatorControllerParameter open;
        open.name = "Open";
        open.type = platform::AnimatorControllerParameterType::Bool;
        doorAnim->parameters.push_back(open);
        doorAnim->OnLoaded();
        bridge = MakeBridge({0, 0, 0}, 4);
        platform::GameObject* go = platform::GameObject::Create("Exit Door");
        go->SetActive(false);
        go->transform()->SetParent(bridge->transform(), false);
        go->AddComponent<platform::Animator>()->controller = doorAnim;
        auto* trigger = platform::GameObject::Create("Door Trigger");
        trigger->transform()->SetParent(go->transform(), false);
        trigger->transform()->SetLocalPosition({0, -200, 0});
        auto* box = trigger->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        door = go->AddComponent<GateExit>();
        door->triger = box;
        go->SetActive(true);
        a = MakeRacer("A", red, {0, 0, -1});
        b = MakeRacer("B", blue, {2, 0, -1});
    }
    OnTriggerObserver* DoorObserver() { return door->triger->gameObject()->GetComponent<OnTriggerObserver>(); }
    void WalkUp(BackPackController* racer) { DoorObserver()->OnEnter.Raise(DoorObserver(), Body(racer)); }
    void WalkAway(BackPackController* racer) { DoorObserver()->OnExit.Raise(DoorObserver(), Body(racer)); }
    bool Open() { return door->GetComponent<platform::Animator>()->GetBool("Open"); }

    BridgeController* bridge = nullptr;
    GateExit* door = nullptr;
    BackPackController* a = nullptr;
    BackPackController* b = nullptr;
};

// The door opens for the first racer to walk up and shuts only when the last one has gone.
TEST_F(GateExitTest, OpensWhileRacersWalkUpAndShutsWhenTheLastLeaves) {
    ASSERT_EQ(door->Bridge(), bridge);
    EXPECT_FALSE(Open());
    WalkUp(a);
    EXPECT_TRUE(Open());
    WalkUp(b);
    WalkUp(a);  // a second enter of the same racer counts once
    WalkAway(a);
    EXPECT_TRUE(Open()) << "b is still at the door";
    WalkAway(b);
    EXPECT_FALSE(Open());
    WalkAway(b);
    EXPECT_FALSE(Open());
}

// A racer that has completed the bridge finds the door shut; one banned while at the door keeps it open until it
// leaves; a collider without a backpack is ignored.
TEST_F(GateExitTest, StaysShutForRacersThatCompletedTheBridge) {
    WalkUp(a);
    bridge->CloseFor(a);
    EXPECT_TRUE(door->IsBanned(a));
    EXPECT_TRUE(Open());
    WalkAway(a);
    EXPECT_FALSE(Open());
    WalkUp(a);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(door->IsOpenFor(a));

    auto* rock = platform::GameObject::Create("Rock")->AddComponent<platform::BoxCollider>();
    DoorObserver()->OnEnter.Raise(DoorObserver(), rock);
    EXPECT_FALSE(Open());
    WalkUp(b);
    EXPECT_TRUE(Open()) << "b has not completed it";
}

}  // namespace
