#include "ScreenshotSupport.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "ui/previews/CharacterPreviewCamera.h"
#include "ui/previews/PreviewsFactory.h"

using namespace platform;

namespace {

// The game as it starts, with its own stage template and figure, drawn offscreen.
class CharacterPreviewCameraTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        window = OpenGameWindow(engine);
        InitGameOnAuthoredResources();
        stage = Game::PreviewsFactory()->PopCharacterPreviewCamera();
        ASSERT_TRUE(stage);
    }
    // Draws one frame and reads the stage's texture back.
    bool Film(Texture2D& into) {
        RenderSystem::Get().DrawNextFrame();
        engine.Step(0.02);
        return stage->GetRenderTexture() && stage->GetRenderTexture()->ReadPixels(into);
    }

    bool window = false;
    CharacterPreviewCamera* stage = nullptr;
};

// The stage films the figure into a texture of the size asked, 16-bit depth, over a see-through background, so
// the panel shows the figure and not a box around it.
TEST_F(CharacterPreviewCameraTest, TheTextureShowsTheFigureOverAClearBackground) {
    if (!window) GTEST_SKIP() << "no GL context";
    stage->CreateAndSetRenderTexture(128, 256);
    stage->Initialize();
    ASSERT_TRUE(stage->CharacterObject());
    for (Transform* t : stage->CharacterObject()->GetComponentsInChildren<Transform>(true))
        ASSERT_EQ(t->gameObject()->layer(), CharacterPreviewCamera::PREVIEW_LAYER) << t->gameObject()->Name();
    EXPECT_EQ(stage->GetRenderTexture()->depth(), 16);

    Texture2D picture;
    ASSERT_TRUE(Film(picture));
    ASSERT_EQ(picture.width(), 128);
    ASSERT_EQ(picture.height(), 256);
    int opaque = 0, shirt = 0;
    for (const Color& c : picture.GetPixels()) {
        if (c.a > 0.5f) ++opaque;
        if (c.a > 0.5f && c.b > c.r + 0.1f && c.b > c.g) ++shirt;  // the blue shirt
    }
    EXPECT_GT(opaque, 128 * 256 / 10) << "the figure fills a good part of the picture";
    EXPECT_LT(opaque, 128 * 256 * 3 / 4) << "with the clear background around it";
    EXPECT_GT(shirt, 300);
    EXPECT_EQ(picture.GetPixel(2, 2).a, 0) << "a corner shows the clear colour";
    EXPECT_EQ(picture.GetPixel(125, 253).a, 0);
}

// A stage's own texture goes when it makes the next; one set from outside is never released by it; the figure is
// made once, and a stage returned and lent again keeps it.
TEST_F(CharacterPreviewCameraTest, OwnTexturesAreReplacedAndTheFigureIsMadeOnce) {
    stage->CreateAndSetRenderTexture(64, 64);
    Ref<RenderTexture> first(stage->GetRenderTexture());
    stage->CreateAndSetRenderTexture(32, 48);
    EXPECT_FALSE(first) << "the first texture is released";
    EXPECT_EQ(stage->GetRenderTexture()->width(), 32);

    RenderTexture outside(16, 16);
    stage->SetRenderTexture(&outside);
    stage->ReleaseRenderTexture();
    EXPECT_EQ(stage->GetRenderTexture(), &outside) << "not the stage's own: it stays the target";

    stage->Initialize();
    GameObject* figure = stage->CharacterObject();
    ASSERT_TRUE(figure);
    stage->Initialize();
    EXPECT_EQ(stage->CharacterObject(), figure);
    EXPECT_EQ(figure->transform()->parent()->childCount(), 1) << "one figure under the spawn root";

    Game::PreviewsFactory()->PushCharacterPreviewCamera(stage);
    CharacterPreviewCamera* again = Game::PreviewsFactory()->PopCharacterPreviewCamera();
    EXPECT_EQ(again, stage);
    EXPECT_EQ(again->CharacterObject(), figure);
    stage->SetRenderTexture(nullptr);
}

}  // namespace
