/*
 * Passes a press on to the boat and fades the button in and out. Initialize has to supply the boat
 * first; until then a press does nothing. Show, Hide and HideImmediatelly each set the alpha and
 * then go through SetInteractable, so looks and input change together.
 */
#include "world/traversal/VehiclesMountButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "world/traversal/BoatController.h"

BLOCKYARD_REGISTER(VehiclesMountButton);
BLOCKYARD_REGISTER_METHOD(VehiclesMountButton, OnClick);

using platform::Tweens;

void VehiclesMountButton::Initialize(BoatController* newBoatController) {
    boatController = newBoatController;
}

void VehiclesMountButton::OnClick() {
    if (boatController) boatController->Mount();
}

void VehiclesMountButton::SetInteractable(bool value) {
    if (!selfGroup) {
        platform::Log::Error("Minegroup on gameobject " + gameObject()->Name() + " are null!");
        return;
    }
    selfGroup->interactable = value;
    selfGroup->blocksRaycasts = value;
}

void VehiclesMountButton::Show() {
    if (selfGroup) {
        // Ends a fade still running, which would otherwise pull the alpha the other way.
        Tweens::Kill(selfGroup.Get());
        Tweens::FadeTo(selfGroup.Get(), 1.0f, FADE_TIME);
    }
    // Presses count from the start of the fade-in, not from its end.
    SetInteractable(true);
}

void VehiclesMountButton::Hide() {
    // A button fading out takes no more presses.
    if (selfGroup) {
        Tweens::Kill(selfGroup.Get());
        Tweens::FadeTo(selfGroup.Get(), 0.0f, FADE_TIME);
    }
    SetInteractable(false);
}

void VehiclesMountButton::HideImmediatelly() {
    if (selfGroup) {
        // A running fade would overwrite the zero alpha on its next step.
        Tweens::Kill(selfGroup.Get());
        selfGroup->SetAlpha(0);
    }
    SetInteractable(false);
}
