#include "economy/TestAssets.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui/GameUiConfig.h"
#include "ui/previews/CharacterPreviewCamera.h"
#include "ui/previews/PreviewsFactory.h"

namespace {

class PreviewsFactoryTest : public GameFixture {
protected:
    // A game configuration whose interface names the previews configuration, with or without a stage template.
    PreviewsFactoryConfig* InitWithStage(const char* stageJson) {
        auto* previews = test_assets::Add<PreviewsFactoryConfig>("Tests/Previews");
        if (stageJson) previews->CharacterPreviewCameraPrefab = test_assets::AddTemplate("Tests/Stage", stageJson);
        auto* ui = test_assets::Add<GameUiConfig>("Tests/Ui");
        ui->PreviewsFactoryConfig = previews;
        folders.resources.Write("GameConfig.json", R"({"type": "GameConfig", "fields": {"GameUiConfig": "Tests/Ui"}})");
        Game::Init();
        return previews;
    }
};

// Every stage lent stands 100 units further on each axis, from (600, 600, 600) on, unrotated; a returned one is
// lent again at the next spot.
TEST_F(PreviewsFactoryTest, LentStagesStandApartAndAreReused) {
    InitWithStage(R"({"name": "Stage", "rotation": [0, 90, 0], "components": [{"type": "CharacterPreviewCamera"}]})");
    PreviewsFactory& factory = *Game::PreviewsFactory();

    CharacterPreviewCamera* first = factory.PopCharacterPreviewCamera();
    CharacterPreviewCamera* second = factory.PopCharacterPreviewCamera();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform()->position(), platform::Vector3(600, 600, 600));
    EXPECT_EQ(second->transform()->position(), platform::Vector3(700, 700, 700));
    EXPECT_NEAR(glm::length(first->transform()->eulerAngles()), 0, 1e-3f);

    factory.PushCharacterPreviewCamera(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(factory.PopCharacterPreviewCamera(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->position(), platform::Vector3(800, 800, 800));
}

// Without a stage template, or with one that is no stage, nothing is lent and the error says why.
TEST_F(PreviewsFactoryTest, NoStageWithoutATemplateOfOne) {
    PreviewsFactoryConfig* previews = InitWithStage(nullptr);
    struct Case {
        platform::Template* stage;
        const char* error;
    };
    for (const Case& c : {Case{nullptr, "no character preview template"},
                          Case{test_assets::AddTemplate("Tests/NotAStage", R"({"name": "NotAStage"})"),
                               "has no CharacterPreviewCamera"}}) {
        SCOPED_TRACE(c.error);
        previews->CharacterPreviewCameraPrefab = c.stage;
        platform::LogCapture log;
        EXPECT_EQ(Game::PreviewsFactory()->PopCharacterPreviewCamera(), nullptr);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.error));
    }
}

}  // namespace
