/*
 * Keeps the HUD's icons in step with the boosts controller. Its added and removed events move
 * icons between the shown list and the cache, while Update redraws the shown ones. The icons hold
 * plain pointers to boosts the controller owns, so Update drops a pointer that no longer matches
 * the active set before it is used.
 */
#include "progression/boosts/AspectsVisualController.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "progression/boosts/AspectVisualElement.h"
#include "progression/boosts/BaseAspect.h"
#include "progression/boosts/CharacterAspectsController.h"

BLOCKYARD_REGISTER(AspectsVisualController);

void AspectsVisualController::Awake() {
    aspectsController = InGameContext::Find<CharacterAspectsController>();
    CharacterAspectsController* aspects = aspectsController.Get();
    if (!aspects) return;
    addedSubscription = aspects->OnAspectAdded.Subscribe([this](BaseAspect* aspect) { OnAspectAdded(aspect); });
    removedSubscription = aspects->OnAspectRemoved.Subscribe([this](BaseAspect* aspect) { OnAspectRemoved(aspect); });
}

void AspectsVisualController::OnDestroy() {
    // The callbacks capture this object, so they must not outlive it.
    addedSubscription.Reset();
    removedSubscription.Reset();
}

// Raised for boosts new to the set. Refreshing an active boost keeps the same object, so its icon
// stays bound without a new event.
void AspectsVisualController::OnAspectAdded(BaseAspect* aspect) {
    if (!aspect) return;
    platform::Sprite* sprite = nullptr;
    for (const AspectImageInfo& info : aspectsInfo)
        if (info.AspectType == aspect->AspectType()) {
            sprite = info.AspectSprite;
            break;
        }
    if (!sprite) {
        platform::Log::Error("Can't find sprite for {0}", AspectTypeName(aspect->AspectType()));
        return;
    }
    AspectVisualElement* icon = nullptr;
    // References whose icon is gone give null and are discarded until a live one turns up or the
    // cache is empty.
    while (!icon && !aspectsCache.empty()) {
        icon = aspectsCache.front().Get();
        aspectsCache.erase(aspectsCache.begin());
    }
    if (!icon) {
        platform::GameObject* made = aspectsPrefab ? platform::Instantiate(aspectsPrefab, transform()) : nullptr;
        icon = made ? made->GetComponent<AspectVisualElement>() : nullptr;
        if (!icon) {
            platform::Log::Error("AspectsVisualController: the icon template makes no AspectVisualElement");
            // The instance has no icon component and would otherwise stay in the row unused.
            if (made) platform::Destroy(made);
            return;
        }
    }
    icon->Initialize(sprite, aspect);
    aspectElements.emplace_back(icon);
}

void AspectsVisualController::OnAspectRemoved(BaseAspect* aspect) {
    if (!aspect) return;
    for (auto it = aspectElements.begin(); it != aspectElements.end(); ++it) {
        AspectVisualElement* icon = it->Get();
        if (!icon || !icon->EqualsWithAspectType(aspect->AspectType())) continue;
        // The erase invalidates the iterator, so the icon pointer is taken beforehand and the loop
        // ends with the return.
        aspectElements.erase(it);
        aspectsCache.emplace_back(icon);
        icon->Deactivate();
        return;
    }
}

void AspectsVisualController::Update() {
    const CharacterAspectsController* aspects = aspectsController.Get();
    for (const platform::Ref<AspectVisualElement>& icon : aspectElements) {
        AspectVisualElement* shown = icon.Get();
        if (!shown) continue;
        // Infinite boosts leave the set silently when the level ends; their icons stay as they are.
        if (shown->ActiveAspect() &&
            (!aspects || aspects->GetAspectOfType(shown->ShownType()) != shown->ActiveAspect()))
            shown->ForgetAspect();
        // Has to follow the check above, since it reads the boost through the pointer; the check
        // itself compares addresses without reading the boost.
        shown->CustomUpdate();
    }
}
