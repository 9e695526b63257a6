/*
 * Prepares an engine with hand-driven time and a small set of registered kinds, and adds the
 * helpers and comparisons that the thing and pattern tests build on. SetUp fills the pointers;
 * tests then create things with Make and advance time with Frames. Wood and stone share a family
 * and brick has another, while all three share both visual templates, so a visual released by one
 * kind can be reused by another.
 */
#pragma once
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingType.h"
#include "frame/ScopedLevelContext.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

// An engine on a manual clock, two visual templates and a few kinds of thing in two families.
class ThingTestFixture : public testing::Test {
protected:
    void SetUp() override {
        // Time moves by the steps a test asks for and not by the machine's clock, so positions in
        // mid-flight can be checked exactly.
        engine.SetClock(std::make_unique<platform::ManualClock>());
        dynamicVisual = AddTemplate("Tests/DynamicVisual", R"({"name": "Dynamic"})");
        droppedVisual = AddTemplate("Tests/DroppedVisual", R"({"name": "Dropped"})");
        blocks = Add<ThingType>("Tests/Blocks");
        products = Add<ThingType>("Tests/Products");
        wood = MakeConfig("Tests/Wood", blocks, dynamicVisual, droppedVisual);
        stone = MakeConfig("Tests/Stone", blocks, dynamicVisual, droppedVisual);
        brick = MakeConfig("Tests/Brick", products, dynamicVisual, droppedVisual);
    }

    template <class T>
    static T* Add(const std::string& name) {
        return test_assets::Add<T>(name);
    }
    static platform::Template* AddTemplate(const std::string& name, const char* json) {
        return test_assets::AddTemplate(name, json);
    }
    static ThingConfig* MakeConfig(const std::string& name, ThingType* family, platform::Template* dynamic,
                                   platform::Template* dropped) {
        return test_assets::MakeConfig(name, family, dynamic, dropped);
    }
    // The config makes the thing at unit scale; a test that needs another scale calls CrateOne
    // itself.
    ThingPtr Make(ThingConfig* config, platform::Vector3 position = {0, 0, 0},
                  platform::Quaternion rotation = platform::IdentityRotation()) {
        return config->CrateOne(position, rotation, platform::Vectors::one);
    }
    // Runs n engine steps of dt seconds: Frames(3, 0.125) advances 0.375 seconds in three updates,
    // which is not the same as one long step.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    // Declared before the level context, so it is built first and destroyed last, and the context
    // lives entirely within the engine's lifetime.
    platform::Engine engine;
    ScopedLevelContext levelContext;  // the objects are made as in a level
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
    // Expectations and not assertions, so one failure reports each axis that is off.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
inline void ExpectSameRotation(const platform::Quaternion& actual, const platform::Quaternion& expected,
                               float tolerance = 1e-4f) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. Both must be of unit length. The dot product is the cosine of half the angle
    // between them, so a tolerance of 0.0001 accepts a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, tolerance);
}
