#pragma once
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/widgets/FlyingItemSprite.h"

#include <vector>

// Flies a picked-up item's icon to the HUD button that now holds it. A plain record set in the level scene.
class FlyingUIItemsController {
public:
    platform::Template* flyingItemPrefab = nullptr;
    platform::Ref<platform::Canvas> parentCanvas;
    float arriveTime = 1;
    platform::Ref<platform::Transform> inventoryButtonTransform;
    platform::Ref<platform::Transform> mountsButtonTransform;
    platform::Ref<platform::Transform> parent;
    std::vector<platform::Ref<FlyingItemSprite>> flyingItemsCache;

    template <class V>
    void Fields(V& v) {
        v("flyingItemPrefab", flyingItemPrefab);
        v("parentCanvas", parentCanvas);
        v("arriveTime", arriveTime);
        v("inventoryButtonTransform", inventoryButtonTransform);
        v("mountsButtonTransform", mountsButtonTransform);
        v("parent", parent);
    }

    // from: a world object (useWorldPosition) or a screen element.
    void FlyToInventory(platform::Sprite* sprite, platform::Transform* from, bool useWorldPosition);
    void FlyToMounts(platform::Sprite* sprite, platform::Transform* from, bool useWorldPosition);

private:
    void Fly(platform::Sprite* sprite, platform::Transform* from, bool useWorldPosition,
             platform::Transform* destination);
    // A free icon of the cache, or a new one.
    FlyingItemSprite* FreeIcon();
};
