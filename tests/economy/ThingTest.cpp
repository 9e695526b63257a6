/*
 * Checks how a thing keeps its own pose, state and life in step with a pooled visual object, and
 * how the catalogue finds kinds by name. Most cases make a thing from a config, change it through
 * its methods and compare its values with the transform of its current visual. Counts of cached
 * objects in the pool show whether a visual was handed back, and how many times. Cases that
 * involve time advance the manual clock through Frames, so their numbers follow from frame count
 * times step.
 */
#include "TestSupport.h"
#include "ThingTestFixture.h"
#include "economy/ThingsOptions.h"
#include "economy/ThingsPositionManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "world/Outline.h"

#include <stdexcept>

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

class ThingTest : public ThingTestFixture {};

TEST_F(ThingTest, CrateOneMakesADefaultThingWithItsVisualAtTheWorldPose) {
    // The pose and scale given here are world values; with no parent, the visual's local scale
    // equals the 0.5 passed in.
    ThingPtr thing = wood->CrateOne(Vector3(1, 2, 3), platform::Euler(0, 90, 0), Vector3(0.5f));
    EXPECT_EQ(thing->Config(), wood);
    EXPECT_EQ(thing->ThingType(), blocks);
    EXPECT_EQ(thing->ThingState(), ThingState::Default);
    EXPECT_EQ(thing->Parent(), nullptr);
    EXPECT_FALSE(thing->IsDestroyed());
    GameObject* visual = thing->CurrentVisualObject();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->Name(), "Dynamic(Clone)");
    ExpectNear(visual->transform()->position(), Vector3(1, 2, 3));
    ExpectSameRotation(visual->transform()->rotation(), platform::Euler(0, 90, 0));
    ExpectNear(visual->transform()->localScale(), Vector3(0.5f));
}

// With one template missing, both states show the one that exists; with both missing, there is no
// visual at all and the thing still works.
TEST_F(ThingTest, EachStateFallsBackToTheOtherTemplate) {
    struct Case {
        bool dynamic;
        bool dropped;
        const char* inDefault;  // visual name, "" for none
        const char* inDropped;
    };
    const Case cases[] = {{true, true, "Dynamic(Clone)", "Dropped(Clone)"},
                          {true, false, "Dynamic(Clone)", "Dynamic(Clone)"},
                          {false, true, "Dropped(Clone)", "Dropped(Clone)"},
                          {false, false, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dynamic " << c.dynamic << ", dropped " << c.dropped);
        // Each combination registers under its own name: KindDP, KindD, KindP and Kind.
        ThingConfig* config =
            MakeConfig(std::string("Tests/Kind") + (c.dynamic ? "D" : "") + (c.dropped ? "P" : ""), blocks,
                       c.dynamic ? dynamicVisual : nullptr, c.dropped ? droppedVisual : nullptr);
        ThingPtr thing = Make(config);
        GameObject* visual = thing->CurrentVisualObject();
        EXPECT_EQ(visual ? visual->Name() : "", c.inDefault);
        thing->SetThingState(ThingState::Dropped);
        visual = thing->CurrentVisualObject();
        EXPECT_EQ(visual ? visual->Name() : "", c.inDropped);
        thing->Destroy();
    }
}

TEST_F(ThingTest, SameStateKeepsTheVisualAndAChangeSwapsItThroughThePool) {
    ThingPtr thing = Make(wood);
    GameObject* dynamic = thing->CurrentVisualObject();
    // Setting the state it already has must not touch the pool, so the pointer stays the same.
    thing->SetThingState(ThingState::Default);
    EXPECT_EQ(thing->CurrentVisualObject(), dynamic);

    thing->SetThingState(ThingState::Dropped);
    EXPECT_NE(thing->CurrentVisualObject(), dynamic);
    EXPECT_FALSE(dynamic->activeSelf());
    // The replaced visual is deactivated and kept, so the pool holds one object for the dynamic
    // template.
    EXPECT_EQ(ObjectsPool::CachedCount(dynamicVisual), 1);

    thing->SetThingState(ThingState::Default);
    EXPECT_EQ(thing->CurrentVisualObject(), dynamic);  // the same instance, reused
    EXPECT_EQ(ObjectsPool::CachedCount(droppedVisual), 1);
}

TEST_F(ThingTest, ReparentingKeepsTheWorldPoseAndRecomputesTheLocalOne) {
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->SetPosition(Vector3(10, 0, -4));
    owner->transform()->SetRotation(platform::Euler(0, 90, 0));
    owner->transform()->SetLocalScale(Vector3(2));
    ThingPtr thing = Make(wood, Vector3(1, 2, 3), platform::Euler(0, 30, 0));

    // Changing the parent must not move the thing in the world; only the local values are worked
    // out again.
    thing->SetParent(owner->transform());
    EXPECT_EQ(thing->Parent(), owner->transform());
    ExpectNear(thing->Position(), Vector3(1, 2, 3));
    ExpectSameRotation(thing->Rotation(), platform::Euler(0, 30, 0));
    ExpectNear(thing->LocalPosition(), owner->transform()->InverseTransformPoint(Vector3(1, 2, 3)));
    // The owner is turned 90 degrees about y and the thing 30 about the same axis, so the local
    // angle is 30 - 90 = -60.
    ExpectSameRotation(thing->LocalRotation(), platform::Euler(0, -60, 0));
    GameObject* visual = thing->CurrentVisualObject();
    EXPECT_EQ(visual->transform()->parent(), owner->transform());
    ExpectNear(visual->transform()->position(), Vector3(1, 2, 3));
    ExpectNear(visual->transform()->localPosition(), thing->LocalPosition());

    // Without a parent, local and world values are the same again, so the local position returns
    // to (1, 2, 3).
    thing->SetParent(nullptr);
    ExpectNear(thing->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(visual->transform()->parent(), nullptr);
}

TEST_F(ThingTest, AParentedThingTakesItsNewVisualAtItsOwnPlace) {
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->SetPosition(Vector3(5, 0, 5));
    owner->transform()->SetRotation(platform::Euler(0, 90, 0));
    ThingPtr thing = Make(wood);
    thing->SetParent(owner->transform());
    // Set in the owner's space before the swap, so the new visual has a place to take over that
    // differs from both the origin and the owner's position.
    thing->SetLocalPosition(Vector3(0, 1, 2));

    thing->SetThingState(ThingState::Dropped);
    GameObject* visual = thing->CurrentVisualObject();
    EXPECT_EQ(visual->transform()->parent(), owner->transform());
    // The new visual must receive the parent and the local pose held by the thing, and not keep a
    // pose from the pool or the template.
    ExpectNear(visual->transform()->localPosition(), Vector3(0, 1, 2));
    ExpectNear(visual->transform()->position(), thing->Position());
}

// World rotation here is local times parent, not the more common parent times local. Turns of 90
// degrees about x and about y do not commute, so this case tells the two orders apart.
TEST_F(ThingTest, ARotatedParentComposesLocalOnTheLeft) {
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->SetRotation(platform::Euler(90, 0, 0));
    ThingPtr thing = Make(wood);
    thing->SetParent(owner->transform());
    thing->SetLocalRotation(platform::Euler(0, 90, 0));
    ExpectSameRotation(thing->Rotation(), platform::Euler(0, 90, 0) * platform::Euler(90, 0, 0));
    thing->SetRotation(platform::Euler(0, 0, 45));
    // The inverse of the same rule: from world = local * parent follows local = world *
    // inverse(parent), with the inverse on the right.
    ExpectSameRotation(thing->LocalRotation(), platform::Euler(0, 0, 45) * glm::inverse(platform::Euler(90, 0, 0)));
    ExpectSameRotation(thing->CurrentVisualObject()->transform()->rotation(), platform::Euler(0, 0, 45));
}

TEST_F(ThingTest, IsEqualThingComparesFamilies) {
    // Two different kinds, neither with a family.
    ThingConfig* looseA = MakeConfig("Tests/LooseA", nullptr, dynamicVisual, nullptr);
    ThingConfig* looseB = MakeConfig("Tests/LooseB", nullptr, dynamicVisual, nullptr);
    ThingPtr woodThing = Make(wood);
    ThingPtr stoneThing = Make(stone);
    ThingPtr brickThing = Make(brick);
    ThingPtr looseThing = Make(looseA);
    // Wood and stone are different kinds of the blocks family, so they count as equal; brick
    // belongs to products and does not.
    EXPECT_TRUE(woodThing->IsEqualThing(stoneThing.get()));
    EXPECT_TRUE(woodThing->IsEqualThing(stone));
    EXPECT_FALSE(woodThing->IsEqualThing(brickThing.get()));
    EXPECT_FALSE(woodThing->IsEqualThing(brick));
    // The casts choose between the overload for things and the one for configs, since a bare
    // nullptr would fit both. Either kind of null compares as unequal.
    EXPECT_FALSE(woodThing->IsEqualThing(static_cast<const Thing*>(nullptr)));
    EXPECT_FALSE(woodThing->IsEqualThing(static_cast<const ThingConfig*>(nullptr)));
    // Two missing families count as the same family, so unrelated kinds without one are equal to
    // each other, while neither equals a kind that has one.
    EXPECT_TRUE(looseThing->IsEqualThing(looseB));
    EXPECT_FALSE(looseThing->IsEqualThing(wood));
}

TEST_F(ThingTest, DestroyGivesTheVisualBackOnceAndRaisesItsEventOnce) {
    ThingPtr thing = Make(wood);
    GameObject* visual = thing->CurrentVisualObject();
    int raised = 0;
    auto sub = thing->OnBeforeDestroy.Subscribe([&](Thing* t) {
        EXPECT_EQ(t, thing.get());
        // The thing is already marked as destroyed when its listeners run, in spite of the event's
        // name.
        EXPECT_TRUE(t->IsDestroyed());
        ++raised;
    });
    thing->Destroy(0);
    EXPECT_TRUE(thing->IsDestroyed());
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_EQ(thing->CurrentVisualObject(), nullptr);
    EXPECT_EQ(ObjectsPool::CachedCount(dynamicVisual), 1);

    // A second call does nothing: no second event, and no second return of the same visual, which
    // would let the pool give one object to two things.
    thing->Destroy(0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ObjectsPool::CachedCount(dynamicVisual), 1);
    EXPECT_EQ(thing->Config(), wood);  // the rest stays
}

TEST_F(ThingTest, ADelayedDestroyKeepsAFlyingVisualUntilTheDelayIsOver) {
    auto* manager = GameObject::Create("Things")->AddComponent<ThingsPositionManager>();
    GameObject* owner = GameObject::Create("Owner");
    ThingPtr thing = Make(wood);
    GameObject* visual = thing->CurrentVisualObject();
    // A flight of 1 second towards x = 4, longer than the 0.5 second delay given to Destroy, so
    // the delay ends in mid-flight.
    manager->MoveToNewOwner(thing, owner->transform(), Vector3(4, 0, 0), Vector3(0), std::nullopt, 1.0f);
    thing->Destroy(0.5f);

    // Three steps make 0.375 seconds, so the visual stands at 4 * 0.375 = 1.5. Steps of 0.125 are
    // exact in binary, so the fourth lands on 0.5 without rounding.
    Frames(3, 0.125);
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_EQ(thing->CurrentVisualObject(), visual);
    ExpectNear(visual->transform()->position(), Vector3(1.5f, 0, 0));  // still moved by the flight

    Frames(1, 0.125);
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_EQ(thing->CurrentVisualObject(), nullptr);
    EXPECT_EQ(ObjectsPool::CachedCount(dynamicVisual), 1);

    // The pool hands the visual to another thing; the rest of the flight must not move it.
    ThingPtr other = Make(stone, Vector3(-7, 0, 0));
    // Stone shares the dynamic template with wood, so the pool gives it the very object that was
    // flying a moment ago.
    ASSERT_EQ(other->CurrentVisualObject(), visual);
    // Six more steps bring the total to 1.25 seconds, past the end of the 1 second flight, so a
    // flight still holding the old visual would have moved it by now.
    Frames(6, 0.125);
    EXPECT_FALSE(manager->Contains(thing.get()));
    ExpectNear(visual->transform()->position(), Vector3(-7, 0, 0));
    // The one cached visual is in use by the other thing, so nothing is left in the pool.
    EXPECT_EQ(ObjectsPool::CachedCount(dynamicVisual), 0);
}

TEST_F(ThingTest, AFailingDestroyHandlerIsLoggedAndTheVisualStillGoesBack) {
    ThingPtr thing = Make(wood);
    // The exception must stay inside Destroy: it is written to the log, and the steps after the
    // event still run.
    auto sub = thing->OnBeforeDestroy.Subscribe([](Thing*) { throw std::runtime_error("broken listener"); });
    platform::LogCapture log;
    thing->Destroy();
    // The prefix is matched letter for letter, so a change to the logged text has to be made here
    // too.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "SafeInfoke Exception: "));
    EXPECT_EQ(ObjectsPool::CachedCount(dynamicVisual), 1);
}

TEST_F(ThingTest, PunchAndCreationTweensEndAtTheStoredScale) {
    // The scale of 0.5 differs from the template's natural size, so a tween that ended at 1 would
    // be noticed.
    ThingPtr thing = wood->CrateOne(Vector3(0), platform::IdentityRotation(), Vector3(0.5f));
    platform::Transform* t = thing->CurrentVisualObject()->transform();

    thing->PlayCreationTween();
    // The creation tween sets the scale to zero at once, before any frame has run.
    ExpectNear(t->localScale(), Vector3(0));
    Frames(1, 0.1);
    EXPECT_GT(t->localScale().x, 0);
    // Together with the first frame this makes 1.4 seconds, by which time the creation tween must
    // be over.
    Frames(13, 0.1);
    ExpectNear(t->localScale(), Vector3(0.5f));

    thing->PlayPunchTween();
    // After 0.2 seconds the first punch is still running, so the next call overlaps it. The final
    // scale must be 0.5 all the same, and not a size caught in mid-punch.
    Frames(2, 0.1);
    EXPECT_TRUE(platform::Tweens::IsTweening(t));
    thing->PlayPunchTween();  // completes the running punch first
    Frames(11, 0.1);
    ExpectNear(t->localScale(), Vector3(0.5f));
}

TEST_F(ThingTest, ThingsWithoutAVisualOnlyKeepTheirValues) {
    ThingPtr thing = Make(MakeConfig("Tests/Invisible", blocks, nullptr, nullptr), Vector3(1, 0, 0));
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->SetPosition(Vector3(0, 3, 0));
    thing->SetParent(owner->transform());
    thing->SetThingState(ThingState::Dropped);
    thing->PlayPunchTween();
    thing->PlayCreationTween();
    // The owner stands at height 3, so a thing that stays at world (1, 0, 0) has the local
    // position (1, 0 - 3, 0). The pose is kept by the thing itself and needs no visual.
    ExpectNear(thing->LocalPosition(), Vector3(1, -3, 0));
    EXPECT_EQ(thing->CurrentVisualObject(), nullptr);
    // With a delay of 1 second and no frame run, the thing already counts as destroyed; the delay
    // concerns the visual.
    thing->Destroy(1);
    EXPECT_TRUE(thing->IsDestroyed());
}

TEST_F(ThingTest, TheOutlineReferenceIsCopiedOntoTheVisualAndGoesWithIt) {
    auto* reference = GameObject::Create("Reference")->AddComponent<Outline>();
    reference->outlineMode = Outline::Mode::SilhouetteOnly;
    reference->outlineColor = platform::Color(1, 0, 0, 1);
    reference->outlineWidth = 7;
    ThingPtr thing = Make(wood);

    thing->SetOutlineReference(reference);
    Outline* component = thing->OutlineComponent();
    ASSERT_NE(component, nullptr);
    // The component sits on the visual and not on the reference, whose settings are copied over.
    EXPECT_EQ(component->gameObject(), thing->CurrentVisualObject());
    EXPECT_EQ(component->outlineMode, Outline::Mode::SilhouetteOnly);
    EXPECT_EQ(component->outlineWidth, 7);

    // A new visual carries a new component with the same settings; the old one went with its visual.
    platform::Ref<Outline> old(component);
    thing->SetThingState(ThingState::Dropped);
    ASSERT_NE(thing->OutlineComponent(), nullptr);
    // The reference reads as empty once its component is destroyed. From here on the raw pointer
    // serves as an address to compare and must not be dereferenced.
    EXPECT_FALSE(old);
    EXPECT_EQ(thing->OutlineComponent()->gameObject(), thing->CurrentVisualObject());
    EXPECT_EQ(thing->OutlineComponent()->outlineWidth, 7);

    // The old visual, reused at once by another thing, does not lend it the dying component.
    ThingPtr other = Make(stone);
    other->SetOutlineReference(reference);
    EXPECT_NE(other->OutlineComponent(), component);

    // A null reference takes the outline off the visual that is still shown, while destroying a
    // thing clears the outline along with its visual.
    thing->SetOutlineReference(nullptr);
    EXPECT_EQ(thing->OutlineComponent(), nullptr);
    other->Destroy();
    EXPECT_EQ(other->OutlineComponent(), nullptr);
    EXPECT_EQ(thing->CurrentVisualObject()->GetComponent<Outline>(), nullptr);
}

class ThingsOptionsTest : public ThingTestFixture {};

TEST_F(ThingsOptionsTest, FindByNameTakesTheFirstExactMatch) {
    ThingsOptions options;
    ThingConfig* secondWood = Add<ThingConfig>("Other/Wood");
    // The null entry comes first, so the search has to step over it to find anything. Both Wood
    // assets answer to the last part of their path, and the earlier one in the list wins.
    options.AllThings = {nullptr, stone, wood, secondWood};
    EXPECT_EQ(options.FindByName("Wood"), wood);
    EXPECT_EQ(options.FindByName("Stone"), stone);
    // The comparison is case-sensitive, and a name that matches nothing, including the empty one,
    // gives null.
    EXPECT_EQ(options.FindByName("wood"), nullptr);
    EXPECT_EQ(options.FindByName("Clay"), nullptr);
    EXPECT_EQ(options.FindByName(""), nullptr);
}

TEST_F(ThingsOptionsTest, ACatalogueWithAMissingKindLoadsTheRestAndLogs) {
    // Files written from here on go to this folder set instead of the in-memory assets used by the
    // other cases.
    testing_support::ScopedGameFolders folders;
    folders.resources.Write("Things/Types/Rock.json", R"({"type": "ThingType"})");
    folders.resources.Write("Things/Granite.json",
                            R"({"type": "ThingConfig", "fields": {"ThingType": "Things/Types/Rock",
                                "TrashMerchantWorth": 9, "DescriptionName": "GRANITE"}})");
    // The second path has no file behind it. The catalogue must still load, with the error naming
    // that path.
    folders.resources.Write("Things/Options.json",
                            R"({"type": "ThingsOptions", "fields": {"AllThings": ["Things/Granite", "Things/Gone"]}})");
    platform::LogCapture log;
    auto* options = platform::Resources::Load<ThingsOptions>("Things/Options");
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Things/Gone"));
    ThingConfig* granite = options->FindByName("Granite");
    ASSERT_NE(granite, nullptr);
    EXPECT_EQ(granite->TrashMerchantWorth, 9);
    // Loading the same path again gives the same object, so families can be compared by pointer.
    EXPECT_EQ(granite->ThingType, platform::Resources::Load<ThingType>("Things/Types/Rock"));
    EXPECT_EQ(options->FindByName("Gone"), nullptr);
}

TEST_F(ThingsOptionsTest, ConfigDefaultsAndFamilyLookups) {
    ThingConfig loose;
    EXPECT_EQ(loose.TrashMerchantWorth, 5);
    // Particles and sound come from the family, so a kind without one gives null and does not
    // fail.
    EXPECT_EQ(loose.ParticleObject(), nullptr);
    EXPECT_EQ(loose.MiningSound(), nullptr);
    // Set on the family after wood was made, so the lookup has to read it at the time of the call
    // and not from a copy.
    blocks->ParticleObject = droppedVisual;
    EXPECT_EQ(wood->ParticleObject(), droppedVisual);
}

}  // namespace
