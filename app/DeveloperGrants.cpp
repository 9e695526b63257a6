/*
 * Forwards the developer panel's requests to the services found through Game at the moment of the
 * call; a service that is missing makes the grant do nothing.
 */
#include "app/DeveloperGrants.h"

#include "frame/Game.h"
#include "player/InventoryDataController.h"
#include "progression/RidingAnimalsController.h"

void DeveloperGrants::GrantAllItems() {
    if (::InventoryDataController* inventory = Game::InventoryDataController()) inventory->GrantAllItems();
}

void DeveloperGrants::GrantAllAnimals() {
    if (::RidingAnimalsController* animals = Game::RidingAnimalsController()) animals->GrantAllAnimals();
}
