/*
 * Hides the button at start while no riding animal is owned and brings it back on the controller's
 * first active-animal event; a press toggles the selection panel.
 */
#include "ui/panels/mounts/MountsButtonController.h"
#include "platform/ui/Canvas.h"

#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "progression/RidingAnimalsController.h"
#include "ui/panels/mounts/MountsSelectBlock.h"

BLOCKYARD_REGISTER(MountsButtonController);
BLOCKYARD_REGISTER_METHOD(MountsButtonController, Click);

void MountsButtonController::Start() {
    if (mountsSelectPanel) mountsSelectPanel->Deactivate();
    RidingAnimalsController* animals = Game::RidingAnimalsController();
    // An owner of at least one animal keeps the button, and no subscription is needed.
    if (animals && !animals->ActiveAnimals().empty()) return;
    if (animals)
        animalChanged_ = animals->OnActiveAnimalChanged.Subscribe([this](RidingAnimalAspectConfig*) {
            animalChanged_.Reset();
            Show();
        });
    // This also runs without a controller, when there is no event to wait for.
    gameObject()->SetActive(false);
}

void MountsButtonController::Click() {
    if (!mountsSelectPanel) return;
    if (mountsSelectPanel->IsActive())
        mountsSelectPanel->Hide();
    else
        mountsSelectPanel->Show();
}
