/*
 * Checks what happens when two racers bump: the one carrying fewer things is knocked back, drops
 * its whole stack and loses control for a while, unless it stands on a bridge. SetUp makes the
 * floor controller, which keeps the dropped things, and two racers one unit apart along z. The
 * tests call the contact handlers directly, then step the engine to follow the lock and the
 * immunity as they run out.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "platform/core/Time.h"

using platform::Vector3;

namespace {

class CharacterStunControllerTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        controllerObject = platform::GameObject::Create("GroundItems");
        controllerObject->SetActive(false);
        controllerObject->AddComponent<GroundItemController>()->universalThing = neutral;
        controllerObject->SetActive(true);
        controller = controllerObject->GetComponent<GroundItemController>();
        first = MakeRacer("Red", red, {0, 0, 0});
        second = MakeRacer("Blue", blue, {0, 0, 1});
        engine.Step(DT);
    }
    static CharacterStunController* Stun(BackPackController* racer) {
        return racer->GetComponent<CharacterStunController>();
    }
    static bool InputLocked(BackPackController* racer) {
        return racer->GetComponent<PlayerMovement>()->DisableMovement.Value();
    }
    // The first racer's stun trigger meets the second racer, and the other way round.
    void Bump() {
        // Both directions are raised, so the racer with more things is also tested against the one
        // it has just emptied: in the case 3 against 7, the second call compares 7 with 0 and must
        // knock nobody.
        Stun(first)->OnContact(Body(second));
        Stun(second)->OnContact(Body(first));
    }

    platform::GameObject* controllerObject = nullptr;
    GroundItemController* controller = nullptr;
    BackPackController* first = nullptr;
    BackPackController* second = nullptr;
};

struct BumpCase {
    const char* name;
    int firstCarries, secondCarries;
    bool firstOnBridge;
    bool firstKnocked, secondKnocked;
};

class BumpCases : public CharacterStunControllerTest, public testing::WithParamInterface<BumpCase> {};

TEST_P(BumpCases, TheOneCarryingFewerFallsUnlessOnABridge) {
    const BumpCase& c = GetParam();
    Give(first, red, c.firstCarries);
    Give(second, blue, c.secondCarries);
    if (c.firstOnBridge) {
        // Handing the bridge's trigger to the stun controller is what counts as stepping on a
        // bridge; the racer is not moved.
        BridgeController* bridge = MakeBridge({0, 0, -5});
        Stun(first)->OnTriggerEnter(bridge->trigger.Get());
    }
    Bump();
    EXPECT_EQ(Stun(first)->IsStuned(), c.firstKnocked);
    EXPECT_EQ(Stun(second)->IsStuned(), c.secondKnocked);
    EXPECT_EQ(first->Count(), c.firstKnocked ? 0 : c.firstCarries);
    EXPECT_EQ(second->Count(), c.secondCarries);
    // A knocked racer loses everything it carried to the floor: 3 things on its back become 0
    // there and 3 in the dropped list.
    EXPECT_EQ(static_cast<int>(controller->DropedItems().size()), c.firstKnocked ? c.firstCarries : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BumpCases,
                         testing::Values(BumpCase{"Fewer", 3, 7, false, true, false},
                                         BumpCase{"Equal", 5, 5, false, false, false},
                                         BumpCase{"Empty", 0, 1, false, true, false},
                                         BumpCase{"OnABridge", 3, 7, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterStunControllerTest, APushAwayAndUpLocksInputAndPickUpThenImmunityEnds) {
    Give(first, red, 3);
    Give(second, blue, 7);
    const float start = platform::Time::time();
    Bump();
    const Vector3 push = Stun(first)->Impact();
    // The second racer stands at z = 1 and the first at 0, so away is towards negative z.
    EXPECT_LT(push.z, 0) << "away from the other racer";
    EXPECT_GT(push.y, 0) << "and up";
    EXPECT_NEAR(glm::length(push), 10, 1e-3f);
    EXPECT_FLOAT_EQ(first->GetComponent<GroundItemPickUpUnit>()->PickUpLocktime, start + 1);

    // 0.2 s after the bump, well inside the 1 s lock.
    Steps(10, DT);
    EXPECT_TRUE(InputLocked(first));
    EXPECT_FALSE(InputLocked(second));
    EXPECT_LT(glm::length(Stun(first)->Impact()), 10) << "the push dies away";
    // One thing against seven would fall again if the immunity did not hold, and the count checked
    // below would drop to 0.
    Give(first, red, 1);
    const Vector3 before = Stun(first)->Impact();
    Bump();
    EXPECT_EQ(Stun(first)->Impact(), before) << "immune for 2 s";
    EXPECT_EQ(first->Count(), 1);

    // 60 steps since the bump, 1.2 s.
    Steps(50, DT);  // past the 1 s lock
    EXPECT_FALSE(Stun(first)->IsStuned());
    EXPECT_FALSE(InputLocked(first));
    // 110 steps since the bump, 2.2 s.
    Steps(50, DT);  // past the 2 s immunity
    EXPECT_TRUE(Stun(first)->CanBeStunned());
    Bump();
    EXPECT_TRUE(Stun(first)->IsStuned());
}

}  // namespace
