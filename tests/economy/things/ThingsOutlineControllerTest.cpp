/*
 * Checks when carried things take on the shared base outline and when they lose it again. The
 * fixture builds a level with a game state controller, a player's backpack and a separate object
 * holding the red outline; each test then adds the controller to the backpack's object. Things are
 * put in and taken out through the backpack, and the last test ends the level to see the outlines
 * go.
 */
#include "economy/DropsFixture.h"
#include "economy/things/Outline.h"
#include "economy/things/ThingsOutlineController.h"
#include "frame/states/DefaultGameStateController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Scene.h"

using platform::GameObject;

namespace {

// A carrier with an outline controller whose base outline is red; wood is marked for outlines, stone is not.
class ThingsOutlineControllerTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        wood->UseOutlineOnBackpack = true;
        auto* level = GameObject::Create("Level");
        level->AddComponent<DefaultGameStateController>();
        controller = level->AddComponent<InGameController>();
        backpack = MakeCarrier("Player", ThingContainerType::UserUnit);
        auto* settings = GameObject::Create("BaseOutline");
        base = settings->AddComponent<Outline>();
        base->outlineColor = platform::Color(1, 0, 0, 1);
        base->outlineWidth = 5;
    }
    // The base outline is set after the component is added but before the first frame runs, so the
    // controller's start already finds it.
    ThingsOutlineController* AddController() {
        auto* outlines = backpack->gameObject()->AddComponent<ThingsOutlineController>();
        outlines->baseOutline = base;
        engine.Step(0.02);
        return outlines;
    }

    InGameController* controller = nullptr;
    BackPackController* backpack = nullptr;
    Outline* base = nullptr;
};

TEST_F(ThingsOutlineControllerTest, MarkedKindsWearTheOutlineWhileCarried) {
    ThingPtr early = Make(wood);
    backpack->AddThing(early, false);
    AddController();
    EXPECT_EQ(early->OutlineReference(), base) << "things carried before the start get it too";

    ThingPtr plain = Make(stone);
    backpack->AddThing(plain, false);
    EXPECT_EQ(plain->OutlineReference(), nullptr);
    ThingPtr marked = Make(wood);
    backpack->AddThing(marked, false);
    EXPECT_EQ(marked->OutlineReference(), base);
    ASSERT_NE(marked->OutlineComponent(), nullptr);
    EXPECT_EQ(marked->OutlineComponent()->outlineColor, base->outlineColor);

    // Taking the thing out of the backpack must clear its reference, or it would go on wearing the
    // carrier's outline elsewhere.
    ASSERT_EQ(backpack->GetThing(wood), marked);
    EXPECT_EQ(marked->OutlineReference(), nullptr);
}

TEST_F(ThingsOutlineControllerTest, TheFinishedLevelTakesEveryOutlineUnderTheCarrier) {
    ThingsOutlineController* outlines = AddController();
    backpack->AddThing(Make(wood), false);
    for (int i = 0; i < 60; ++i)
        engine.Step(0.02);  // the thing lands on the pile
    auto* equipment = GameObject::Create("Pickaxe");
    equipment->transform()->SetParent(backpack->transform(), false);
    outlines->AddOutlineOnSceneObject(equipment);
    ASSERT_NE(equipment->GetComponent<Outline>(), nullptr);
    EXPECT_FLOAT_EQ(equipment->GetComponent<Outline>()->outlineWidth, 5);
    // The wood and the pickaxe make two.
    EXPECT_GE(backpack->gameObject()->GetComponentsInChildren<Outline>().size(), 2u);

    // The state change is followed by one frame before the outlines are looked for.
    controller->SetInGameState(GameState::Finished);
    engine.Step(0.02);
    EXPECT_TRUE(backpack->gameObject()->GetComponentsInChildren<Outline>().empty());
    EXPECT_NE(platform::Scene::Find("BaseOutline")->GetComponent<Outline>(), nullptr) << "outlines elsewhere stay";
}

}  // namespace
