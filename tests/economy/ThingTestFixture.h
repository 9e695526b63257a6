#pragma once
#include <gtest/gtest.h>

#include "economy/Thing.h"
#include "economy/ThingConfig.h"
#include "economy/ThingType.h"
#include "frame/helpers/ObjectsPool.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

// An engine on a manual clock, two visual templates and a few kinds of thing in two families.
class ThingTestFixture : public testing::Test {
protected:
    void SetUp() override {
        engine.SetClock(std::make_unique<platform::ManualClock>());
        dynamicVisual = AddTemplate("Tests/DynamicVisual", R"({"name": "Dynamic"})");
        droppedVisual = AddTemplate("Tests/DroppedVisual", R"({"name": "Dropped"})");
        blocks = Add<ThingType>("Tests/Blocks");
        products = Add<ThingType>("Tests/Products");
        wood = MakeConfig("Tests/Wood", blocks, dynamicVisual, droppedVisual);
        stone = MakeConfig("Tests/Stone", blocks, dynamicVisual, droppedVisual);
        brick = MakeConfig("Tests/Brick", products, dynamicVisual, droppedVisual);
    }
    void TearDown() override { platform::Resources::ClearCache(); }

    template <class T>
    static T* Add(const std::string& name) {
        auto asset = std::make_unique<T>();
        T* raw = asset.get();
        platform::Resources::Add(name, std::move(asset));
        return raw;
    }
    static platform::Template* AddTemplate(const std::string& name, const char* json) {
        auto t = std::make_unique<platform::Template>();
        t->root = platform::Json::parse(json);
        t->file = name;
        platform::Template* raw = t.get();
        platform::Resources::Add(name, std::move(t));
        return raw;
    }
    static ThingConfig* MakeConfig(const std::string& name, ThingType* family, platform::Template* dynamic,
                                   platform::Template* dropped) {
        ThingConfig* config = Add<ThingConfig>(name);
        config->ThingType = family;
        config->DynamicVisualPrefab = dynamic;
        config->DroppedVisualObjectPrefab = dropped;
        return config;
    }
    ThingPtr Make(ThingConfig* config, platform::Vector3 position = {0, 0, 0},
                  platform::Quaternion rotation = platform::IdentityRotation()) {
        return config->CrateOne(position, rotation, platform::Vectors::one);
    }
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    platform::Engine engine;
    platform::Template* dynamicVisual = nullptr;
    platform::Template* droppedVisual = nullptr;
    ThingType* blocks = nullptr;
    ThingType* products = nullptr;
    ThingConfig* wood = nullptr;
    ThingConfig* stone = nullptr;
    ThingConfig* brick = nullptr;
};

// Component-wise comparison of vectors and rotations within a tolerance.
inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
inline void ExpectSameRotation(const platform::Quaternion& actual, const platform::Quaternion& expected,
                               float tolerance = 1e-4f) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, tolerance);
}
