#include "ScreenshotSupport.h"
#include "economy/TestAssets.h"
#include "frame/GameFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "ui/previews/RotatableCharacter.h"
#include "ui/previews/UnlockableCameraBlock.h"

using namespace platform;

namespace {

// The game as it starts, with its own stage template and models.
class UnlockableCameraBlockTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        window = OpenGameWindow(engine);
        InitGameOnAuthoredResources();
    }
    static Template* Model(const std::string& name) { return Resources::LoadTemplate(name); }
    static bool AllInStageLayer(GameObject* object) {
        for (Transform* t : object->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->layer() != 12) return false;
        return true;
    }

    bool window = false;
};

// The first query makes the one stage, far above the level, and later ones find it; once the scene has destroyed
// it the next query makes a new one.
TEST_F(UnlockableCameraBlockTest, TheFirstQueryMakesOneStageFoundAgain) {
    EXPECT_EQ(UnlockableCameraBlock::Current(), nullptr);
    UnlockableCameraBlock* stage = UnlockableCameraBlock::Instance();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->transform()->position(), Vector3(0, 150, 0));
    EXPECT_EQ(UnlockableCameraBlock::Instance(), stage);
    EXPECT_EQ(Scene::FindObjectsOfType<UnlockableCameraBlock>().size(), 1u);

    DestroyImmediate(stage->gameObject());
    EXPECT_EQ(UnlockableCameraBlock::Current(), nullptr);
    EXPECT_TRUE(UnlockableCameraBlock::Instance());
}

// One object at a time, in the stage's layer: the template shown already stays, another replaces it; the stage's
// picture shows it over a see-through background.
TEST_F(UnlockableCameraBlockTest, OneObjectAtATimeFilmedIntoTheStagesTexture) {
    UnlockableCameraBlock* stage = UnlockableCameraBlock::Instance();
    ASSERT_TRUE(stage);
    stage->PutUnlockableObject(Model("templates/Finish/VictoryTrophy"));
    Ref<GameObject> trophy(stage->CurrentUnlockable());
    ASSERT_TRUE(trophy);
    EXPECT_EQ(trophy->Name(), "VictoryTrophy");
    EXPECT_TRUE(AllInStageLayer(trophy.Get()));
    stage->PutUnlockableObject(Model("templates/Finish/VictoryTrophy"));
    EXPECT_EQ(stage->CurrentUnlockable(), trophy.Get()) << "the same template is not made again";

    if (window) {
        RenderSystem::Get().DrawNextFrame();
        engine.Step(0.02);
        Texture2D picture;
        ASSERT_TRUE(stage->Texture()->ReadPixels(picture));
        int gold = 0;
        for (const Color& c : picture.GetPixels())
            if (c.a > 0.5f && c.r > c.b + 0.15f && c.g > c.b + 0.05f) ++gold;
        EXPECT_GT(gold, picture.width() * picture.height() / 20) << "the trophy";
        EXPECT_EQ(picture.GetPixel(1, 1).a, 0) << "the clear colour around it";
    }

    stage->PutUnlockableObject(Model("templates/Boosts/Models/Backpack"));
    EXPECT_FALSE(trophy) << "another template replaces it";
    ASSERT_TRUE(stage->CurrentUnlockable());
    EXPECT_EQ(stage->CurrentUnlockable()->Name(), "Backpack");
    stage->PutUnlockableObject(nullptr);
    EXPECT_FALSE(stage->CurrentUnlockable());
}

// An item stands at its type's anchor, or at the default one for a type without; at its visual scale, unrotated;
// and, not named after its template, any whole object replaces it.
TEST_F(UnlockableCameraBlockTest, ItemsStandAtTheirTypesAnchorAtTheirScale) {
    UnlockableCameraBlock* stage = UnlockableCameraBlock::Instance();
    ASSERT_TRUE(stage);
    Template* sword = Model("templates/Combat/Sword");
    struct Case {
        int32_t itemType;
        float scale;
        const char* anchor;
    };
    for (const Case& c : {Case{0, 1, "WeaponAnchor"}, Case{3, 2, "DefaultAnchor"}}) {
        SCOPED_TRACE(c.itemType);
        stage->PutInventoryItemObject(sword, c.itemType, c.scale);
        GameObject* shown = stage->CurrentUnlockable();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->transform()->parent()->gameObject()->Name(), c.anchor);
        EXPECT_EQ(shown->transform()->localScale(), Vector3(c.scale));
        EXPECT_NEAR(glm::length(shown->transform()->localEulerAngles()), 0, 1e-3f);
        EXPECT_TRUE(AllInStageLayer(shown));
    }
    Ref<GameObject> item(stage->CurrentUnlockable());
    stage->PutUnlockableObject(sword);
    EXPECT_FALSE(item);
    EXPECT_EQ(stage->CurrentUnlockable()->transform()->parent()->gameObject()->Name(), "VisualRoot");
}

// The figure on the stage turns by the drag's speed times its rotation speed and faces the camera again each
// time it is shown.
TEST_F(UnlockableCameraBlockTest, TheFigureTurnsByDragAndFacesTheCameraWhenShownAgain) {
    UnlockableCameraBlock* stage = UnlockableCameraBlock::Instance();
    ASSERT_TRUE(stage);
    stage->PutUnlockableObject(Model("templates/PlayerFigure"));
    RotatableCharacter* figure = stage->RotatableCharacter();
    ASSERT_TRUE(figure);
    figure->Rotate(3);
    figure->Rotate(-1);
    EXPECT_NEAR(figure->transform()->localEulerAngles().y, 10, 1e-3f);
    figure->gameObject()->SetActive(false);
    figure->gameObject()->SetActive(true);
    EXPECT_NEAR(glm::length(figure->transform()->localEulerAngles()), 0, 1e-3f);
}

class UnlockableCameraBlockMissingTest : public GameFixture {};

// Without the stage's template there is no stage: the error says so and the panel's image is hidden.
TEST_F(UnlockableCameraBlockMissingTest, NoTemplateMeansNoStageAndAHiddenImage) {
    Template* model = test_assets::AddTemplate("Tests/Model", R"({"name": "Model"})");
    auto* image = GameObject::Create("Image")->AddComponent<RawImage>();
    LogCapture log;
    EXPECT_FALSE(UnlockableCameraBlock::ShowIn(model, image));
    EXPECT_EQ(UnlockableCameraBlock::Current(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no template \"UnlockableCameraBlock\""));
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

}  // namespace
