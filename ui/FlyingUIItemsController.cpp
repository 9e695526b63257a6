/*
 * Sends a sprite from a start point towards one of two HUD buttons, reusing icon widgets between
 * flights. Both public calls go through Fly, which works out the start, asks FreeIcon for an idle
 * widget and hands it the flight. A widget counts as free again once it reports itself inactive.
 */
#include "ui/FlyingUIItemsController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/FlyingItemSprite.h"

using namespace platform;

void FlyingUIItemsController::FlyToInventory(Sprite* sprite, Transform* from, bool useWorldPosition) {
    Fly(sprite, from, useWorldPosition, inventoryButtonTransform.Get());
}

void FlyingUIItemsController::FlyToMounts(Sprite* sprite, Transform* from, bool useWorldPosition) {
    Fly(sprite, from, useWorldPosition, mountsButtonTransform.Get());
}

void FlyingUIItemsController::Fly(Sprite* sprite, Transform* from, bool useWorldPosition, Transform* destination) {
    if (!from) return;
    Vector3 start = from->position();
    // A world start goes through the main camera into canvas units; a screen element's position is
    // used as it stands.
    if (useWorldPosition) start = Vector3(UIExtensions::WorldToAnchored(parentCanvas.Get(), from->position()), 0);
    start.z = 0;
    if (FlyingItemSprite* icon = FreeIcon()) icon->FlyTo(sprite, destination, start, arriveTime);
}

FlyingItemSprite* FlyingUIItemsController::FreeIcon() {
    // Empty references must go first, since the loop below dereferences every entry.
    std::erase_if(flyingItemsCache, [](const Ref<FlyingItemSprite>& icon) { return !icon; });
    for (auto& icon : flyingItemsCache)
        if (!icon->IsActive()) return icon.Get();
    if (!flyingItemPrefab) {
        Log::Error("FlyingUIItemsController: no flying item template");
        return nullptr;
    }
    GameObject* go = Instantiate(flyingItemPrefab, parent.Get());
    auto* icon = go ? go->GetComponent<FlyingItemSprite>() : nullptr;
    if (!icon) {
        Log::Error("FlyingUIItemsController: the flying item template has no FlyingItemSprite");
        // A copy without the component is destroyed, so repeated failures leave no stray objects
        // under the parent.
        if (go) Destroy(go);
        return nullptr;
    }
    flyingItemsCache.emplace_back(icon);
    return icon;
}
