/*
 * Follows things from a carrier's backpack into a building site, and what a full site sets off.
 * The fixture lays out a grid of wood nodes, puts a trigger volume round it and starts the carrier
 * well outside. A test then walks the carrier in frame by frame, and the pattern takes things from
 * the backpack one at a time, with a delay that depends on how many it has taken. The tests check
 * the order and timing of the filling, the construction or level that waits for completion, and
 * the conditions that pause or restart the delivery.
 */
#include "DropsFixture.h"
#include "economy/constructions/BuildableConstruction.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/constructions/ThingsPattern.h"
#include "economy/constructions/ThingsPatternConfig.h"
#include "frame/states/DefaultGameStateController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/units/CharacterSoundsController.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

#include <vector>

using platform::GameObject;
using platform::Vector3;

namespace {

// Waits below are counted in these frames of 0.02 s, so 25 of them make half a second.
constexpr double kFrame = 1.0 / 50;

// A site of 12 wood nodes (4 × 3) with its delivery volume, and a character carrying 12 wood.
class ConstructionSiteTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        layout = Add<ThingsPatternConfig>("Tests/Site");
        // The list runs along x inside each row of z, and this is the order in which the nodes
        // must fill.
        for (int z = 0; z < 3; ++z)
            for (int x = 0; x < 4; ++x) {
                ThingsPatternConfig::Node node;
                node.Thing = wood;
                node.Position = Vector3(x, 0, z);
                layout->Nodes.push_back(node);
            }
    }
    ThingsPattern* MakeSite(GameObject* owner) {
        auto* volume = GameObject::Create("Delivery");
        auto* box = volume->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        // The box covers x -1.5 to 4.5 and z -1.5 to 3.5, a margin of 1.5 round the nodes, which
        // lie at x 0 to 3 and z 0 to 2.
        box->SetCenter(Vector3(1.5f, 0, 1));
        box->SetSize(Vector3(6, 2, 5));
        auto* site = GameObject::Create("Site");
        // The site stays inactive until its layout, trigger and parent are set, so it never runs
        // half configured.
        site->SetActive(false);
        auto* pattern = site->AddComponent<ThingsPattern>();
        pattern->patternConfig = layout;
        pattern->triggerCollider = box;
        site->transform()->SetParent(owner->transform(), false);
        site->SetActive(true);
        return pattern;
    }
    // A walking carrier has a movement that only the test drives, and its sounds.
    BackPackController* MakeCarrier(int things, bool walks = false) {
        auto* character = GameObject::Create("Player");
        // At x 12 the carrier is outside the volume, which ends at 4.5, so nothing is delivered
        // before a test walks it in.
        character->transform()->SetPosition(Vector3(12, 0, 1));
        if (walks) {
            // Disabled, the movement does not shift the character, but its input direction can
            // still be set and read. A test can thus pretend to walk while the position stays put.
            character->AddComponent<PlayerMovement>()->SetEnabled(false);
            character->AddComponent<SoundEventReceiver>();
            character->AddComponent<CharacterSoundsController>()->dropItemConfig = &dropSound;
        }
        character->AddComponent<platform::SphereCollider>()->SetRadius(0.4f);
        // Kinematic, so physics leaves the position to WalkTo.
        character->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        auto* pile = GameObject::Create("Pile");
        pile->transform()->SetParent(character->transform(), false);
        auto* backpack = character->AddComponent<BackPackController>();
        backpack->root = pile->transform();
        backpack->ableBuildThings = true;
        for (int i = 0; i < things; ++i)
            backpack->AddThing(wood->CrateOne(Vector3(12, 0, 1), platform::IdentityRotation(), platform::Vectors::one),
                               false);
        return backpack;
    }
    void WalkTo(GameObject* character, Vector3 to, int frames) {
        const Vector3 from = character->transform()->position();
        for (int i = 1; i <= frames; ++i) {
            // Moves in equal parts and steps the engine after each, so the trigger sees the places
            // in between. From x 12 to 1.5 in 5 frames is 2.1 a frame, and the last part lands on
            // the target.
            character->transform()->SetPosition(from + (to - from) * (static_cast<float>(i) / frames));
            engine.Step(kFrame);
        }
    }
    // Filled nodes are always the first ones of the list.
    static bool FilledInOrder(const ThingsPattern& pattern, int* filled) {
        // Only the first entry of the map is read, which is enough here because the layout holds a
        // single kind of thing.
        const auto& nodes = *pattern.NodesMap().Find(pattern.NodesMap().begin()->first);
        *filled = 0;
        // Counts the filled nodes at the front; a filled node after the first gap then breaks the
        // order. Filled, filled, empty, filled gives a count of 2 and false.
        while (*filled < static_cast<int>(nodes.size()) && nodes[*filled].IsFilled())
            ++*filled;
        for (size_t i = *filled; i < nodes.size(); ++i)
            if (nodes[i].IsFilled()) return false;
        return true;
    }
    // Steps until the pattern is complete (checking the fill order each frame); the seconds it took.
    float FillWhileStanding(const ThingsPattern& pattern, float limit = 5) {
        const float start = platform::Time::time();
        int filled = 0, last = 0;
        // Things may have been delivered on the way in, so the count starts from what is there and
        // not from 0.
        FilledInOrder(pattern, &last);
        // The limit ends the loop for a site that never fills, so callers check completion
        // themselves afterwards.
        while (!pattern.IsCompleted() && platform::Time::time() - start < limit) {
            engine.Step(kFrame);
            EXPECT_TRUE(FilledInOrder(pattern, &filled));
            EXPECT_LE(filled - last, 1) << "one thing per pass";
            last = filled;
        }
        return platform::Time::time() - start;
    }

    ThingsPatternConfig* layout = nullptr;
    SoundEventConfig dropSound;
};

TEST_F(ConstructionSiteTest, CarriedThingsFillTheSiteInOrderAndTheConstructionTurnsBuilt) {
    auto* root = GameObject::Create("Construction");
    // The root is inactive until the construction has its pattern and its list of objects to
    // switch on.
    root->SetActive(false);
    ThingsPattern* pattern = MakeSite(root);
    auto* structure = GameObject::Create("House");
    structure->SetActive(false);
    auto* construction = root->AddComponent<BuildableConstruction>();
    construction->thingsPattern = pattern;
    construction->forActivation = {structure};
    root->SetActive(true);
    int built = 0;
    auto sub = construction->OnBuilt().Subscribe([&] { ++built; });

    BackPackController* backpack = MakeCarrier(12);
    engine.Step(kFrame);
    WalkTo(backpack->gameObject(), Vector3(1.5f, 0, 1), 20);
    const float seconds = FillWhileStanding(*pattern);
    ASSERT_TRUE(pattern->IsCompleted());
    EXPECT_TRUE(backpack->IsEmpty());
    // Nine delays of 0.1 s and two of 0.07 s between the twelve things, each with one more frame.
    EXPECT_NEAR(seconds, 9 * 0.1 + 2 * 0.07, 14 * kFrame);
    // Completed and built are two stages: the last thing completes the site at once, and the
    // building follows after a delay.
    EXPECT_TRUE(construction->IsCompleted());
    EXPECT_FALSE(construction->IsBuilt());

    for (int i = 0; i < 23; ++i)
        engine.Step(kFrame);  // 0.46 s
    EXPECT_FALSE(construction->IsBuilt());
    // Four more frames make 0.54 s, so the two loops enclose a delay of about half a second.
    for (int i = 0; i < 4; ++i)
        engine.Step(kFrame);
    EXPECT_TRUE(construction->IsBuilt());
    EXPECT_EQ(built, 1);
    // The finished house and the site change places: one is switched on and the other off.
    EXPECT_TRUE(structure->activeSelf());
    EXPECT_FALSE(pattern->gameObject()->activeSelf());
    EXPECT_EQ(construction->QuestCurrentValue(), 1);
}

TEST_F(ConstructionSiteTest, FillingTheMainConstructionFinishesTheLevel) {
    auto* builder = GameObject::Create("MainConstruction");
    builder->SetActive(false);
    auto* main = builder->AddComponent<MainConstructionBuilder>();
    main->pattern = MakeSite(builder);
    builder->SetActive(true);
    // The level is made after the builder is active, and its controller must already know the main
    // construction when the next line asks for it.
    auto* level = GameObject::Create("Level");
    level->AddComponent<DefaultGameStateController>();
    auto* controller = level->AddComponent<InGameController>();
    ASSERT_EQ(controller->MainConstruction(), main);
    // The test never sets this flag; it has to come from the builder that owns the pattern.
    EXPECT_TRUE(main->pattern->IsMainConstruction);

    BackPackController* backpack = MakeCarrier(12);
    engine.Step(kFrame);
    EXPECT_EQ(controller->GameState(), GameState::InGame);
    // The main construction takes things while the carrier is still walking through.
    WalkTo(backpack->gameObject(), Vector3(0, 0, 0), 60);
    FillWhileStanding(*main->pattern);
    ASSERT_TRUE(main->pattern->IsCompleted());
    // Filling the last node does not end the level by itself; the state changes in the next frame.
    EXPECT_EQ(controller->GameState(), GameState::InGame);
    engine.Step(kFrame);
    EXPECT_EQ(controller->GameState(), GameState::Finished);
}

TEST_F(ConstructionSiteTest, LeavingAndEnteringAgainStartsTheDelaysOver) {
    ThingsPattern* pattern = MakeSite(GameObject::Create("Owner"));
    // The two lists are read as pairs: 0.5 s from the start, then 0.1 s once one thing has been
    // dropped.
    pattern->thingsSpeedCoefficients = {0.5f, 0.1f};
    pattern->thingsCountAfterDestroyed = {0, 1};
    BackPackController* backpack = MakeCarrier(6);
    engine.Step(kFrame);
    WalkTo(backpack->gameObject(), Vector3(1.5f, 0, 1), 5);
    for (int i = 0; i < 40; ++i)
        engine.Step(kFrame);  // 0.8 s: 0.5 s, then 0.1 s steps
    EXPECT_GE(pattern->droppedThingsCount, 2);
    EXPECT_FLOAT_EQ(pattern->currentDropSpeed, 0.1f);
    WalkTo(backpack->gameObject(), Vector3(12, 0, 1), 5);
    // Counted only after the carrier has left, so things taken on the way out do not matter.
    const int left = backpack->Count();
    for (int i = 0; i < 20; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(backpack->Count(), left) << "nothing is taken from outside the volume";
    EXPECT_FALSE(backpack->IsUnpacking());
    WalkTo(backpack->gameObject(), Vector3(1.5f, 0, 1), 5);
    // Read right after the walk, before any further frame. Had the old count survived, the speed
    // would still be 0.1.
    EXPECT_EQ(pattern->droppedThingsCount, 0);
    EXPECT_FLOAT_EQ(pattern->currentDropSpeed, 0.5f);
}

TEST_F(ConstructionSiteTest, WalkingCarrierDeliversOnlyWhileStandingAndEachThingSoundsTheDrop) {
    ThingsPattern* pattern = MakeSite(GameObject::Create("Owner"));
    BackPackController* backpack = MakeCarrier(3, true);
    auto* movement = backpack->GetComponent<PlayerMovement>();
    auto* receiver = backpack->GetComponent<SoundEventReceiver>();
    // The input is given before the carrier enters, so it counts as walking from its first frame
    // in the volume.
    movement->SetInputDirection(Vector3(1, 0, 0));
    engine.Step(kFrame);
    WalkTo(backpack->gameObject(), Vector3(1.5f, 0, 1), 5);
    // Half a second is several times the usual delay of 0.1 s, so a delivery that ignored the
    // input would show.
    for (int i = 0; i < 25; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(backpack->Count(), 3) << "nothing is taken while the carrier gives movement input";
    EXPECT_EQ(receiver->Active(), nullptr);

    // The drop sounds before the counts change, so what hears OnChange (the level's end) comes after it.
    std::vector<SoundEventConfig*> soundingAtChange;
    auto changes = pattern->OnChange.Subscribe([&] { soundingAtChange.push_back(receiver->Active()); });
    movement->SetInputDirection(Vector3(0));
    // A single frame without input is enough for the first thing; there is no delay before it.
    engine.Step(kFrame);
    EXPECT_EQ(backpack->Count(), 2);
    EXPECT_EQ(receiver->Active(), &dropSound);
    // The one entry shows two things: the change was announced once, and the sound was already
    // active at that moment.
    EXPECT_EQ(soundingAtChange, std::vector<SoundEventConfig*>{&dropSound});
    // Stopped by hand, so that the sound found active at the end can only come from a later drop.
    receiver->Stop(&dropSound);
    movement->SetInputDirection(Vector3(0, 0, -1));
    for (int i = 0; i < 25; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(backpack->Count(), 2) << "walking again stops the delivery";
    movement->SetInputDirection(Vector3(0));
    for (int i = 0; i < 25; ++i)
        engine.Step(kFrame);
    EXPECT_TRUE(backpack->IsEmpty());
    EXPECT_EQ(receiver->Active(), &dropSound);
    // One thing before the pause and two after it: walking inside the volume holds the delivery up
    // but does not reset the count, as leaving does.
    EXPECT_EQ(pattern->droppedThingsCount, 3);
}

}  // namespace
