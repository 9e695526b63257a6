/*
 * Compares the button's mount with the controller's active one to pick a sprite, and turns a press
 * into a mount or unmount request.
 */
#include "ui/panels/mounts/MountSelectButton.h"

#include "frame/Game.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "progression/RidingAnimalsController.h"

#include <algorithm>

BLOCKYARD_REGISTER(MountSelectButton);
BLOCKYARD_REGISTER_METHOD(MountSelectButton, Click);

bool MountSelectButton::IsChosen() const {
    RidingAnimalsController* animals = Game::RidingAnimalsController();
    // Null equals null here, so the on-foot button counts as chosen when nothing is ridden or
    // there is no controller.
    return (animals ? animals->ActiveAnimal() : nullptr) == ridingAnimal;
}

void MountSelectButton::Refresh() {
    if (buttonImage) buttonImage->sprite = IsChosen() ? activeSprite : deactivatedSprite;
}

void MountSelectButton::Click() {
    RidingAnimalsController* animals = Game::RidingAnimalsController();
    if (!animals || IsChosen()) return;
    if (!ridingAnimal) {
        animals->Unmount();
        return;
    }
    const auto& owned = animals->ActiveAnimals();
    // A mount absent from the owned list is ignored.
    if (std::find(owned.begin(), owned.end(), ridingAnimal) != owned.end()) animals->Mount(ridingAnimal);
}
