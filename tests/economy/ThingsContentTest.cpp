/*
 * Loads the real resource files and checks that the catalogue, the visuals and the flight manager
 * template fit together as the code expects. The resource root is pointed at the source tree for
 * the length of a test and put back afterwards. Each test opens its log capture before the first
 * load, so a broken reference in the files fails the final count of errors even if the loaded
 * values look right. Changing the content means changing the tables here.
 */
#include <gtest/gtest.h>

#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsOptions.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <string>

namespace {

// The game's own catalogue of things, as the resources folder holds it.
class ThingsContentTest : public testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so the old value is kept for TearDown;
        // otherwise later tests in the same run would read the real files.
        oldRoot = platform::Resources::Root();
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
    }
    void TearDown() override { platform::Resources::SetRoot(oldRoot); }
    std::string oldRoot;
    platform::Engine engine;
};

TEST_F(ThingsContentTest, TheCatalogueLoadsEveryKindWithItsFamilyToolAndVisuals) {
    platform::LogCapture log;
    auto* options = platform::Resources::Load<ThingsOptions>("Configs/ThingsOptions");
    ASSERT_NE(options, nullptr);
    auto* gameConfig = platform::Resources::Load<GameConfig>("GameConfig");
    ASSERT_NE(gameConfig, nullptr);
    // Compares pointers: the game config must lead to the same loaded catalogue, not to an equal
    // copy.
    EXPECT_EQ(gameConfig->ThingsOptions, options);
    // The exact count catches a kind added to the files without a row in the table below, which
    // the loop alone would not notice.
    EXPECT_EQ(options->AllThings.size(), 6u);
    struct Case {
        const char* name;
        const char* family;
        const char* tool;  // "" for kinds that are made, not mined
    };
    const Case cases[] = {{"Wood", "WoodType", "Axe"}, {"Stone", "StoneType", "Pickaxe"},
                          {"Planks", "WoodType", ""},  {"Stairs", "WoodType", ""},
                          {"Brick", "StoneType", ""},  {"Crystal", "StoneType", "Pickaxe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThingConfig* config = options->FindByName(c.name);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->ThingType, nullptr);
        EXPECT_EQ(config->ThingType->Name(), c.family);
        // A kind without a tool config becomes the empty name, so made kinds are checked in the
        // same line as mined ones.
        EXPECT_EQ(config->MiningToolConfig ? config->MiningToolConfig->Name() : "", c.tool);
        EXPECT_NE(config->DynamicVisualPrefab, nullptr);
        EXPECT_NE(config->DroppedVisualObjectPrefab, nullptr);
        // The icon path follows from the kind's name, for example Icons/Things/Wood, so renaming a
        // kind means renaming its icon as well.
        EXPECT_EQ(config->Icon, std::string("Icons/Things/") + c.name);
        EXPECT_FALSE(config->DescriptionName.empty());
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(ThingsContentTest, EachKindShowsACubeOfItsColourAndASmallOneWhenDropped) {
    platform::LogCapture log;
    auto* options = platform::Resources::Load<ThingsOptions>("Configs/ThingsOptions");
    ASSERT_NE(options, nullptr);
    const std::pair<const char*, const char*> colours[] = {{"Wood", "#8b5a2b"},   {"Stone", "#8c8c8c"},
                                                           {"Planks", "#e3c08d"}, {"Stairs", "#b8926a"},
                                                           {"Brick", "#b03a2e"},  {"Crystal", "#5fd3e6"}};
    for (const auto& [name, hex] : colours) {
        SCOPED_TRACE(name);
        // Made at unit scale with no parent, so any scale measured below comes from the template
        // itself.
        ThingPtr thing = options->FindByName(name)->CrateOne(platform::Vector3(0), platform::IdentityRotation(),
                                                             platform::Vectors::one);
        // The renderer may sit on a child of the visual's root, so the search includes children.
        auto* renderer = thing->CurrentVisualObject()->GetComponentInChildren<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        // Colours are compared exactly, and the hex text has to parse, because the result is
        // dereferenced directly.
        EXPECT_EQ(renderer->sharedMaterial()->color, *platform::Color::FromHex(hex));
        EXPECT_EQ(renderer->transform()->lossyScale(), platform::Vectors::one);

        thing->SetThingState(ThingState::Dropped);
        auto* dropped = thing->CurrentVisualObject()->GetComponentInChildren<platform::MeshRenderer>();
        ASSERT_NE(dropped, nullptr);
        // The old renderer is still readable after the swap because its visual goes back to the
        // pool. Both visuals must share one material object, so a kind's colour is set in one
        // place.
        EXPECT_EQ(dropped->sharedMaterial(), renderer->sharedMaterial());
        // The whole scale up to the root is measured, so it does not matter which object in the
        // template makes the dropped cube smaller than half size.
        EXPECT_LT(dropped->transform()->lossyScale().x, 0.5f);
        thing->Destroy();
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(ThingsContentTest, TheFlightManagerTemplateFliesOnAnArc) {
    platform::LogCapture log;
    platform::GameObject* go =
        platform::Instantiate(platform::Resources::LoadTemplate("templates/Things/ThingsPositionManager"));
    ASSERT_NE(go, nullptr);
    auto* manager = go->GetComponent<ThingsPositionManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->defaultFlyTime, 0.5f);
    // The curve starts and ends at exactly 0 and peaks at 1 halfway, so it adds nothing at either
    // end of a flight. The middle value is interpolated and gets a small tolerance.
    EXPECT_EQ(manager->yCurve.Evaluate(0), 0);
    EXPECT_NEAR(manager->yCurve.Evaluate(0.5f), 1, 1e-5f);
    EXPECT_EQ(manager->yCurve.Evaluate(1), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
