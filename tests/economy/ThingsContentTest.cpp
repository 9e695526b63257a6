#include <gtest/gtest.h>

#include "economy/ThingConfig.h"
#include "economy/ThingsOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <string>

namespace {

// The game's own catalogue of things, as the resources folder holds it.
class ThingsContentTest : public testing::Test {
protected:
    void SetUp() override {
        oldRoot = platform::Resources::Root();
        platform::Resources::ClearCache();
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
    }
    void TearDown() override {
        platform::Resources::ClearCache();
        platform::Resources::SetRoot(oldRoot);
    }
    std::string oldRoot;
};

TEST_F(ThingsContentTest, TheCatalogueLoadsEveryKindWithItsFamilyToolAndVisuals) {
    platform::LogCapture log;
    auto* options = platform::Resources::Load<ThingsOptions>("Things/ThingsOptions");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->AllThings.size(), 5u);
    struct Case {
        const char* name;
        const char* family;
        const char* tool;  // "" for kinds that are made, not mined
    };
    const Case cases[] = {{"Wood", "WoodType", "Axe"},
                          {"Stone", "StoneType", "Pickaxe"},
                          {"Planks", "WoodType", ""},
                          {"Stairs", "WoodType", ""},
                          {"Brick", "StoneType", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThingConfig* config = options->FindByName(c.name);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->ThingType, nullptr);
        EXPECT_EQ(config->ThingType->Name(), c.family);
        EXPECT_EQ(config->MiningToolConfig ? config->MiningToolConfig->Name() : "", c.tool);
        EXPECT_NE(config->DynamicVisualPrefab, nullptr);
        EXPECT_NE(config->DroppedVisualObjectPrefab, nullptr);
        EXPECT_EQ(config->Icon, std::string("Icons/Things/") + c.name);
        EXPECT_FALSE(config->DescriptionName.empty());
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
