/*
 * These tests pin down how a character hands animation over between its own animator and those of
 * mounts, and how speed and boat heel are smoothed. The fixture writes a small animator controller
 * and two mount templates into temporary resource folders, then builds a character whose model
 * carries its own animator. Activating a template makes an instance of it, and the instance with
 * the highest layer order supplies the active animator. Each later switch is recorded in a list,
 * so the tests can check the sequence as well as the final state. Time passes only through
 * explicit engine steps, which makes the pauses countable in frames.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/physics/CharacterController.h"
#include "player/units/CharacterAnimatorBoatModule.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/CharacterAnimatorModuleBase.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// The two states have no transitions between them, so Respawn is reached only by being played
// directly.
const char* CONTROLLER = R"({"type": "AnimatorController", "fields": {
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Hang", "type": "bool"}, {"name": "Sit", "type": "bool"},
                 {"name": "Die", "type": "bool"}, {"name": "Heel", "type": "float"}],
  "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Respawn", "length": 1}],
  "layers": [{"name": "Base", "defaultState": "Idle",
              "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Respawn", "clip": "Respawn"}]}]}})";

// A mount module template: the module on the root, its animator and anchor on children.
std::string MountTemplate(int layerOrder) {
    // The refs point at ids within the same template: 2 is the child with the animator, 3 the seat
    // below it. Only the layer order differs between the two mounts.
    return R"({"object": {"id": 1, "name": "Mount", "components": [
        {"type": "CharacterAnimatorModuleBase", "fields": {"layerOrder": )" +
           std::to_string(layerOrder) + R"(, "mountedAnimator": {"ref": 2}, "anchor": {"ref": 3}}}],
      "children": [{"id": 2, "name": "Model", "components": [{"type": "Animator", "fields": {"controller": "Anim"}}],
                    "children": [{"id": 3, "name": "Seat"}]}]}})";
}

// A character with its own animator on a child model and two mount templates, Low with layer order
// 1 and High with 5.
class CharacterAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files must exist before the loads below, and the controller before the templates
        // that name it.
        folders.resources.Write("Anim.json", CONTROLLER);
        folders.resources.Write("Mounts/Low.json", MountTemplate(1));
        folders.resources.Write("Mounts/High.json", MountTemplate(5));
        low = Resources::LoadTemplate("Mounts/Low");
        high = Resources::LoadTemplate("Mounts/High");
        character = GameObject::Create("Player");
        // Put together while inactive, so the animator controller wakes only when the capsule and
        // the model with its animator are in place.
        character->SetActive(false);
        capsule = character->AddComponent<CharacterController>();
        GameObject* model = GameObject::Create("Model");
        model->transform()->SetParent(character->transform(), false);
        own = model->AddComponent<Animator>();
        own->controller = Resources::Load<AnimatorController>("Anim");
        animator = character->AddComponent<CharacterAnimatorController>();
        character->SetActive(true);
        // Subscribed after activation, so the initial choice of the own animator is not in the
        // list; it holds later switches only.
        subscription = animator->OnChangeActiveAnimator().Subscribe([this](Animator* a) { changes.push_back(a); });
    }
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
    // Finds the instance made from a template; null if the template was never activated or has no
    // instance.
    Animator* MountAnimator(Template* t) {
        for (const auto& m : animator->Modules())
            if (m.ModulePrefab == t && m.ModuleInstance) return m.ModuleInstance->MountedAnimator();
        return nullptr;
    }

    // Declaration order matters: members are destroyed in reverse, so the subscription ends before
    // the list its callback writes to, and the engine goes before the folders.
    testing_support::ScopedGameFolders folders;
    Engine engine;
    Template* low = nullptr;
    Template* high = nullptr;
    GameObject* character = nullptr;
    CharacterController* capsule = nullptr;
    Animator* own = nullptr;
    CharacterAnimatorController* animator = nullptr;
    std::vector<Animator*> changes;
    Subscription subscription;
};

TEST_F(CharacterAnimatorTest, MountTakesOverAndDismountGivesTheOwnAnimatorBackAfterAPause) {
    ASSERT_EQ(animator->ActiveAnimator(), own);
    animator->ActivateModule(low);
    Animator* mounted = MountAnimator(low);
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(animator->ActiveAnimator(), mounted);
    EXPECT_EQ(changes, std::vector<Animator*>{mounted});
    // While mounted the own animator is off and the model hangs on the mount's seat.
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(own->transform()->parent(), animator->ActiveModule()->anchor.Get());
    EXPECT_TRUE(animator->ActiveModule()->gameObject()->activeSelf());
    EXPECT_TRUE(mounted->keepAnimatorStateOnDisable);
    Frames(3);
    EXPECT_TRUE(animator->ActiveModule()->gameObject()->activeSelf());

    // Kept in a variable because ActiveModule no longer returns this instance after the dismount.
    CharacterAnimatorModuleBase* instance = animator->ActiveModule();
    animator->DeactivateModule(low);
    EXPECT_FALSE(instance->gameObject()->activeSelf());
    EXPECT_EQ(animator->ActiveAnimator(), own);
    EXPECT_TRUE(own->enabled());  // on for the rest of this frame
    // The model goes back under the character with its offset cleared, or it would stay displaced
    // by the seat.
    EXPECT_EQ(own->transform()->parent(), character->transform());
    EXPECT_EQ(own->transform()->localPosition(), Vector3(0));
    Frames(1);
    EXPECT_FALSE(own->enabled());  // held off while the model settles
    Frames(10);                    // 0.2 s
    EXPECT_FALSE(own->enabled());
    // 11 frames, 0.22 s, have passed with the animator off; after 14 frames, 0.28 s, it must be on
    // again.
    Frames(3);
    EXPECT_TRUE(own->enabled());
}

TEST_F(CharacterAnimatorTest, NewMountWithinThePauseCancelsTheReEnable) {
    animator->ActivateModule(low);
    animator->DeactivateModule(low);
    // 0.06 s is well inside the pause, while the 20 frames after the new mount, 0.4 s, run well
    // past it. A re-enable left pending would show up as an enabled own animator.
    Frames(3);
    animator->ActivateModule(low);
    Frames(20);
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(animator->ActiveAnimator(), MountAnimator(low));
    EXPECT_EQ(animator->Modules().size(), 1u);  // one entry and one instance per template
}

TEST_F(CharacterAnimatorTest, HighestLayerWinsAndWithdrawingItSkipsTheOwnAnimator) {
    // The lower mount goes first, so the higher one has to displace it and not merely be the
    // first.
    animator->ActivateModule(low);
    animator->ActivateModule(high);
    EXPECT_EQ(animator->ActiveAnimator(), MountAnimator(high));
    EXPECT_FALSE(MountAnimator(low)->gameObject()->activeInHierarchy());
    // Emptied so that only the withdrawal is recorded. The single entry expected below proves that
    // the own animator was not active in between.
    changes.clear();
    animator->DeactivateModule(high);
    EXPECT_EQ(animator->ActiveAnimator(), MountAnimator(low));
    EXPECT_EQ(changes, std::vector<Animator*>{MountAnimator(low)});
}

TEST_F(CharacterAnimatorTest, HiddenMountsReturnTheOwnAnimatorUntilReleased) {
    animator->ActivateModule(low);
    // The same key sets and releases the request. The mount stays registered meanwhile and comes
    // back without a new ActivateModule.
    animator->HideMounts.SetValue(true, "Cutscene");
    EXPECT_EQ(animator->ActiveAnimator(), own);
    EXPECT_EQ(animator->ActiveModule(), nullptr);
    animator->HideMounts.SetValue(false, "Cutscene");
    EXPECT_EQ(animator->ActiveAnimator(), MountAnimator(low));
}

TEST_F(CharacterAnimatorTest, UnknownTemplatesAndMissingAnimatorsChangeNothing) {
    // This template was never activated, so there is no entry to remove and no change to report.
    animator->DeactivateModule(high);
    EXPECT_TRUE(animator->Modules().empty());
    EXPECT_TRUE(changes.empty());

    // No animator anywhere on this object: the setters must do nothing, the getters must return
    // false and the frames must run without one.
    GameObject* bare = GameObject::Create("Bare");
    auto* none = bare->AddComponent<CharacterAnimatorController>();
    none->SetHang(true);
    none->SetSit(true);
    none->PlayDie();
    none->PlayRespawn();
    EXPECT_FALSE(none->Hang());
    EXPECT_FALSE(none->Sit());
    Frames(2);

    animator->SetSit(true);
    EXPECT_TRUE(animator->Sit());
    animator->PlayDie();
    EXPECT_TRUE(own->GetBool("Die"));
    // Respawning clears Die and enters its state at once, without an engine step in between.
    animator->PlayRespawn();
    EXPECT_FALSE(own->GetBool("Die"));
    EXPECT_TRUE(own->GetCurrentAnimatorStateInfo(0).IsName("Respawn"));
}

TEST_F(CharacterAnimatorTest, SpeedIsSmoothedHorizontalSpeed) {
    for (int i = 0; i < 25; ++i) {  // half a second at 3 m/s
        // 0.06 per 0.02 s step is 3 m/s.
        engine.Step(0.02);
        capsule->Move(Vector3(0.06f, 0, 0));
    }
    EXPECT_NEAR(own->GetFloat("Speed"), 3, 0.05f);
    // Five frames make 0.1 s, one smoothing time; the expected value is about 1.2, and the bounds
    // below leave room for the discrete steps.
    for (int i = 0; i < 5; ++i) {
        engine.Step(0.02);
        capsule->Move(Vector3(0));
    }
    const float afterTenth = own->GetFloat("Speed");
    EXPECT_GT(afterTenth, 0.8f);  // about 3 × 3 × e^-2 after one smoothing time
    EXPECT_LT(afterTenth, 1.6f);
    for (int i = 0; i < 30; ++i) {
        engine.Step(0.02);
        // 0.1 down per frame is 5 m/s, so counting the vertical part would be plain to see.
        capsule->Move(Vector3(0, -0.1f, 0));  // falling does not count
    }
    EXPECT_LT(own->GetFloat("Speed"), 0.01f);
}

TEST(CharacterAnimatorBoatModuleTest, HeelMovesAtRaiseAndSlowDownSpeeds) {
    struct Case {
        float from, destination, perSecond;
    };
    // Moving away from zero goes at 45 per second and back towards it at 20, with the side taken
    // from the destination. Zero counts as the positive side, so -10 to 0 is a rise at 45 but 10
    // to 0 a fall at 20.
    for (Case k : {Case{-10, 0, 45}, Case{10, 0, -20}, Case{0, 30, 45}, Case{-5, -30, -45}, Case{-40, -30, 20}}) {
        Engine engine;
        GameObject* go = GameObject::Create("Boat");
        auto* module = go->AddComponent<CharacterAnimatorBoatModule>();
        module->currentAngle = k.from;
        module->SetHeel(k.destination);
        // One step of 0.1 s turns by 4.5 or 2, so -10 becomes -5.5 and 10 becomes 8; none of the
        // cases reaches its destination.
        engine.Step(0.1);
        EXPECT_NEAR(module->currentAngle, k.from + k.perSecond * 0.1f, 1e-4f) << k.from << " to " << k.destination;
    }
}

}  // namespace
