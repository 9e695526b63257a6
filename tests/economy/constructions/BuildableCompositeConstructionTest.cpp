/*
 * Checks how a composite opens its parts one after another, adds up their things and quest
 * progress, and how an ice wall melts along with it. MakeComposite builds the parts through
 * MakePart and keeps them in the shared parts list, which the tests and Build address by index.
 * Build fills one part's pattern and runs frames until the part counts as built, and the composite
 * then opens the next. The wall tests put an IceWall on the same object as a construction and
 * follow its pieces over the frames.
 */
#include "economy/PatternTestFixture.h"
#include "economy/constructions/BuildableCompositeConstruction.h"
#include "economy/constructions/BuildableConstruction.h"
#include "economy/constructions/IceWall.h"

#include <string>
#include <vector>

using platform::GameObject;

namespace {

// Seconds per engine step, so the frame counts below can be read as times: 30 frames are 0.6 s.
constexpr double kFrame = 0.02;

// Constructions of one wood node each, taken together by a composite.
class BuildableCompositeConstructionTest : public PatternTestFixture {
protected:
    // The layout is shared by all parts. With one wood each, the number of things equals the
    // number of parts.
    void SetUp() override {
        PatternTestFixture::SetUp();
        layout = Layout("OneWood", {{wood, 1}});
    }
    // The part stays inactive until its pattern is assigned, so the construction finds it when it
    // wakes. The site is a child of the part.
    BuildableConstruction* MakePart(const std::string& name) {
        auto* part = GameObject::Create(name);
        part->SetActive(false);
        auto* site = GameObject::Create(name + "Site");
        site->transform()->SetParent(part->transform(), false);
        auto* pattern = site->AddComponent<ThingsPattern>();
        pattern->patternConfig = layout;
        auto* construction = part->AddComponent<BuildableConstruction>();
        construction->thingsPattern = pattern;
        part->SetActive(true);
        return construction;
    }
    // The composite is made inactive so that the caller can add to its object before it wakes.
    BuildableCompositeConstruction* MakeComposite(int parts, GameObject** object = nullptr) {
        auto* go = GameObject::Create("Composite");
        go->SetActive(false);
        auto* composite = go->AddComponent<BuildableCompositeConstruction>();
        for (int i = 0; i < parts; ++i) {
            BuildableConstruction* part = MakePart("Part" + std::to_string(i));
            this->parts.push_back(part);
            composite->partConstructionObjects.emplace_back(part->gameObject());
        }
        // Neither this entry nor the next one yields a part: three parts give PartConstructions a
        // size of 3, although the list has five entries.
        composite->partConstructionObjects.emplace_back(nullptr);  // skipped
        composite->partConstructionObjects.emplace_back(GameObject::Create("NoConstruction"));
        // A caller that asks for the object gets it inactive and has to activate it. Otherwise the
        // composite is awake on return but has not run a frame.
        if (object)
            *object = go;
        else
            go->SetActive(true);
        return composite;
    }
    // A failed ASSERT leaves this helper, not the test that called it.
    void Build(int part) {
        parts[part]->thingsPattern->ForceFill();
        Frames(30, kFrame);  // 0.5 s and a few frames
        ASSERT_TRUE(parts[part]->IsBuilt());
    }
    // Open and Closed are not opposites: a part that is locked but visible is neither, which is
    // the state of the first part under a locked composite.
    static bool Open(BuildableConstruction* part) { return !part->IsLocked().Value() && !part->IsHideaded(); }
    static bool Closed(BuildableConstruction* part) { return part->IsLocked().Value() && part->IsHideaded(); }

    ThingsPatternConfig* layout = nullptr;
    // In order of creation, which is also the order in which the composite opens them.
    std::vector<BuildableConstruction*> parts;
};

// Just the first unfinished part is open, the later ones are both locked and hidden, and finishing
// a part opens the next.
TEST_F(BuildableCompositeConstructionTest, StepByStepOpensOnlyTheFirstUnfinishedPart) {
    BuildableCompositeConstruction* composite = MakeComposite(3);
    int built = 0;
    auto sub = composite->OnBuilt().Subscribe([&] { ++built; });
    Frames(1, kFrame);
    ASSERT_EQ(composite->PartConstructions().size(), 3u);
    EXPECT_TRUE(Open(parts[0]));
    EXPECT_TRUE(Closed(parts[1]));
    EXPECT_TRUE(Closed(parts[2]));
    EXPECT_TRUE(parts[1]->thingsPattern->IsLocked().Value()) << "a locked part's site takes nothing";
    // The composite's numbers are sums over its parts: three parts with one wood each give 3. The
    // quest counts parts that are built, not things.
    EXPECT_EQ(composite->RemainsToBringThingCount()[wood], 3);
    EXPECT_EQ(composite->TotalThingCount()[wood], 3);
    EXPECT_EQ(composite->QuestDestinationValue(), 3);

    Build(0);
    // OnBuilt is raised for a single part as well, so a listener has to ask IsBuilt to know
    // whether the whole composite is done.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(Open(parts[1]));
    EXPECT_TRUE(Closed(parts[2]));
    EXPECT_EQ(composite->RemainsToBringThingCount()[wood], 2);
    EXPECT_EQ(composite->QuestCurrentValue(), 1);
    EXPECT_FALSE(composite->IsBuilt());

    Build(1);
    Build(2);
    EXPECT_EQ(built, 3) << "once per part";
    EXPECT_TRUE(composite->IsBuilt());
    EXPECT_TRUE(composite->IsCompleted());
    EXPECT_EQ(composite->QuestCurrentValue(), 3);
}

// The composite's own state is laid over that of its first part. Locking locks the part without
// hiding it, and hiding hides it.
TEST_F(BuildableCompositeConstructionTest, ALockedOrHiddenCompositeKeepsEvenItsFirstPartClosed) {
    BuildableCompositeConstruction* composite = MakeComposite(2);
    composite->IsLocked().SetValue(true, "quest");
    Frames(1, kFrame);
    EXPECT_TRUE(parts[0]->IsLocked().Value());
    EXPECT_FALSE(parts[0]->IsHideaded());
    // Lifts the lock under the same key that set it. The part opens within the call, with no frame
    // in between.
    composite->IsLocked().SetValue(false, "quest");
    EXPECT_TRUE(Open(parts[0]));
    EXPECT_TRUE(Closed(parts[1]));

    composite->SetIsHideaded(true);
    EXPECT_TRUE(parts[0]->IsHideaded());
    composite->SetIsHideaded(false);
    EXPECT_TRUE(Open(parts[0]));
}

// In parallel mode a lock on the composite does not reach the parts, and they are open from the
// start.
TEST_F(BuildableCompositeConstructionTest, ParallelPartsAreLeftAloneAndNoPartsCountAsBuilt) {
    GameObject* object = nullptr;
    BuildableCompositeConstruction* parallel = MakeComposite(2, &object);
    // Set while the object is inactive, so the composite wakes with its type in place.
    parallel->compositionType = BuildableCompositeConstruction::CompositionType::Parallel;
    object->SetActive(true);
    parallel->IsLocked().SetValue(true, "quest");
    Frames(1, kFrame);
    EXPECT_TRUE(Open(parts[0]));
    EXPECT_TRUE(Open(parts[1]));

    auto* empty = GameObject::Create("Empty")->AddComponent<BuildableCompositeConstruction>();
    Frames(1, kFrame);
    EXPECT_TRUE(empty->IsBuilt());
    EXPECT_TRUE(empty->IsCompleted());
    // With no parts the composite reports itself built, yet its quest values read 0 of 1, so the
    // two do not agree in this case.
    EXPECT_EQ(empty->QuestDestinationValue(), 1);
    EXPECT_EQ(empty->QuestCurrentValue(), 0);
}

// --- the ice wall over a composite

TEST_F(BuildableCompositeConstructionTest, IceWallPiecesRoundHalvesToEven) {
    struct Case {
        int pieces;
        float value;
        int hidden;
    };
    for (Case c : {Case{5, 0.5f, 2}, Case{3, 0.5f, 2}, Case{5, 0, 0}, Case{5, 1, 5}, Case{4, 1.5f, 4},
                   Case{4, -0.5f, 0}, Case{0, 0.5f, 0}})
        EXPECT_EQ(IceWall::HiddenPieces(c.pieces, c.value), c.hidden) << c.pieces << " at " << c.value;
}

// With one of two parts built the progress is 0.5, so 2 of the 5 pieces melt. The blocking object
// stays until the whole composite is built.
TEST_F(BuildableCompositeConstructionTest, IceWallMeltsPartByPartAsTheCompositeIsBuilt) {
    GameObject* object = nullptr;
    MakeComposite(2, &object);
    auto* wallRoot = GameObject::Create("Wall");
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 5; ++i) {
        pieces.push_back(GameObject::Create("Piece" + std::to_string(i)));
        pieces.back()->transform()->SetParent(wallRoot->transform(), false);
    }
    auto* blocking = GameObject::Create("Blocking");
    // Nothing hands the composite to the wall; sharing an object with it is what connects them.
    auto* wall = object->AddComponent<IceWall>();
    wall->wallRoot = wallRoot->transform();
    wall->collisionRoot = blocking;
    object->SetActive(true);
    Frames(1, kFrame);
    for (GameObject* piece : pieces)
        EXPECT_TRUE(piece->activeSelf());
    EXPECT_TRUE(blocking->activeSelf());

    // Build is not used here, because its 30 frames would run past the shrinking. This loop stops
    // at the frame in which the part is built, with a limit of 40 frames.
    parts[0]->thingsPattern->ForceFill();
    for (int i = 0; i < 40 && !parts[0]->IsBuilt(); ++i)
        engine.Step(kFrame);
    ASSERT_TRUE(parts[0]->IsBuilt());
    Frames(5, kFrame);
    // Five frames are 0.1 s of the 0.25 s of shrinking, so the scale lies between 1 and 0. The
    // third piece is not among the two that melt and keeps its full scale.
    const float shrinking = pieces[0]->transform()->localScale().x;
    EXPECT_GT(shrinking, 0);
    EXPECT_LT(shrinking, 1);
    EXPECT_FLOAT_EQ(pieces[2]->transform()->localScale().x, 1);
    Frames(12, kFrame);  // the rest of the 0.25 s of shrinking and a frame
    EXPECT_FALSE(pieces[0]->activeSelf());
    EXPECT_FALSE(pieces[1]->activeSelf());
    EXPECT_TRUE(pieces[2]->activeSelf());
    EXPECT_TRUE(blocking->activeSelf());

    Build(1);
    Frames(16, kFrame);
    for (GameObject* piece : pieces)
        EXPECT_FALSE(piece->activeSelf());
    EXPECT_FALSE(blocking->activeSelf());
}

// The wall also works on a single construction, and when that is built from the start all pieces
// go without any delivery. No collisionRoot is set, and the wall melts all the same.
TEST_F(BuildableCompositeConstructionTest, IceWallOfABuiltConstructionIsGoneAtOnce) {
    auto* object = GameObject::Create("Built");
    object->SetActive(false);
    auto* construction = object->AddComponent<BuildableConstruction>();
    auto* site = GameObject::Create("Site");
    site->transform()->SetParent(object->transform(), false);
    construction->thingsPattern = site->AddComponent<ThingsPattern>();
    construction->thingsPattern->patternConfig = layout;
    construction->builtByDefault = true;
    auto* wallRoot = GameObject::Create("Wall");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Piece")->transform()->SetParent(wallRoot->transform(), false);
    auto* wall = object->AddComponent<IceWall>();
    wall->wallRoot = wallRoot->transform();
    object->SetActive(true);
    Frames(2, kFrame);  // built at the end of its first frame, then the wall melts
    ASSERT_TRUE(construction->IsBuilt());
    Frames(16, kFrame);
    for (auto& piece : wall->WallObjects())
        EXPECT_FALSE(piece->activeSelf());
}

}  // namespace
