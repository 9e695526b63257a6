/*
 * Checks how PreviewsFactory lends out preview stages: where each one is placed and that a
 * returned stage is used again. The config and template are prepared first, since the factory
 * comes from Game::Init.
 */
#include "economy/TestAssets.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/GameUiConfig.h"
#include "ui/PreviewsFactory.h"

namespace {

class PreviewsFactoryTest : public GameFixture {};

// Every stage lent stands 100 units further on each axis, from (600, 600, 600) on, unrotated; a returned one is
// lent again at the next spot.
TEST_F(PreviewsFactoryTest, LentStagesStandApartAndAreReused) {
    auto* ui = test_assets::Add<GameUiConfig>("Tests/Ui");
    // The template is turned by 90 degrees on purpose, so the zero angles checked below prove that
    // the factory resets the rotation.
    ui->previewCameraPrefab = test_assets::AddTemplate("Tests/Stage", R"({"name": "Stage", "rotation": [0, 90, 0]})");
    folders.resources.Write("GameConfig.json", R"({"type": "GameConfig", "fields": {"GameUiConfig": "Tests/Ui"}})");
    Game::Init();
    PreviewsFactory& factory = *Game::PreviewsFactory();

    platform::GameObject* first = factory.PopCharacterPreviewCamera();
    platform::GameObject* second = factory.PopCharacterPreviewCamera();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform()->position(), platform::Vector3(600, 600, 600));
    EXPECT_EQ(second->transform()->position(), platform::Vector3(700, 700, 700));
    EXPECT_NEAR(glm::length(first->transform()->eulerAngles()), 0, 1e-3f);

    factory.PushCharacterPreviewCamera(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(factory.PopCharacterPreviewCamera(), first);
    EXPECT_TRUE(first->activeSelf());
    // The spot follows the number of loans, not the stage: the third loan gives 600 + 2 * 100 =
    // 800.
    EXPECT_EQ(first->transform()->position(), platform::Vector3(800, 800, 800));
}

}  // namespace
