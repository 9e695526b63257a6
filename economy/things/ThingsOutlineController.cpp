/*
 * Gives carried things an outline while they are in the backpack, following its added and removed
 * events. Only kinds that ask for it get one, and they share the one base outline as their
 * reference. Scene objects instead get an Outline component of their own with the base settings,
 * and those under this object are destroyed when the game state becomes Finished.
 */
#include "economy/things/ThingsOutlineController.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/Outline.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingConfig.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"

BLOCKYARD_REGISTER(ThingsOutlineController);

void ThingsOutlineController::Start() {
    if (auto* backpack = GetComponent<BackPackController>()) {
        addedSubscription = backpack->OnThingAdded.Subscribe([this](Thing* thing) { AddOutline(thing); });
        removedSubscription = backpack->OnThingRemoved.Subscribe([this](Thing* thing) { RemoveOutline(thing); });
        // Things carried before the subscription raised no event here, so they are outlined by
        // hand.
        for (const ThingPtr& carried : backpack->MyThings())
            AddOutline(carried.get());
    }
    if (auto* controller = InGameContext::Find<InGameControllerBase>())
        stateSubscription = controller->OnChangeInGameState.Subscribe([this](GameState s) { OnChangeInGameState(s); });
}

bool ThingsOutlineController::AbleUseOutline(const Thing* thing) const {
    return thing && thing->Config() && thing->Config()->UseOutlineOnBackpack;
}

void ThingsOutlineController::AddOutline(Thing* thing) {
    // A thing that already has an outline reference keeps it.
    if (!AbleUseOutline(thing) || thing->OutlineReference()) return;
    thing->SetOutlineReference(baseOutline.Get());
}

void ThingsOutlineController::RemoveOutline(Thing* thing) {
    // The kind's setting is not asked here: the reference is cleared whoever set it.
    if (thing) thing->SetOutlineReference(nullptr);
}

void ThingsOutlineController::AddOutlineOnSceneObject(platform::GameObject* element) {
    if (!element) return;
    auto* outline = element->GetComponent<Outline>();
    if (!outline) outline = element->AddComponent<Outline>();
    // An Outline already on the object is reused, and its settings are overwritten too.
    outline->SetParamsFrom(baseOutline.Get());
}

void ThingsOutlineController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    for (Outline* outline : gameObject()->GetComponentsInChildren<Outline>(false))
        platform::Destroy(outline);
}
