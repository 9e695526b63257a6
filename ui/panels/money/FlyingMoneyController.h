#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

#include <vector>

// The coins of one counter: spawned around a point, they speed up toward the counter's icon and arrive there.
// A plain record authored with its block, moved by the block once a frame.
class FlyingMoneyController {
public:
    struct ElementData {
        platform::Ref<platform::Transform> Transform;
        float Velocity = 0;
        float Aceleration = 0;
        float MaxSpeed = 0;
        bool IsVisible = true;
    };

    FlyingMoneyController();

    platform::Template* flyingMoneyPrefab = nullptr;
    platform::Ref<platform::Transform> targetTransform;
    platform::Vector2 aceleration{5, 10};
    platform::Vector2 maxSpeed{500, 1000};
    float flyMoneySpread = 100;
    platform::Ref<platform::Transform> spawnParent;

    std::vector<ElementData> active;
    std::vector<platform::Ref<platform::Transform>> cache;  // arrived coins, reused last first
    float screenSizeScaler = 1;

    platform::Event<> OnMoneyArrived;
    platform::Event<> OnAllMoneyArrived;

    template <class V>
    void Fields(V& v) {
        v("flyingMoneyPrefab", flyingMoneyPrefab);
        v("targetTransform", targetTransform);
        v("aceleration", aceleration);
        v("maxSpeed", maxSpeed);
        v("flyMoneySpread", flyMoneySpread);
        v("spawnParent", spawnParent);
    }

    // max(count, 1) coins around a point of interface world space.
    void AddFlyingMoneyWorld(const platform::Vector3& uiWorldPos, int count);
    // One coin at a point of spawnParent's space.
    void AddFlyingMoney(const platform::Vector2& localPoint);
    int ActiveCount() const { return static_cast<int>(active.size()); }
    // Moves every coin by one frame of dt seconds; coins that reach the target arrive.
    void Update(float dt);

private:
    void Arrive(size_t index);
};
