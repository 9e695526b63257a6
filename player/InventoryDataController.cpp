#include "player/InventoryDataController.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

InventoryDataController::InventoryDataController() : storedItems(platform::Prefs::GetString(SAVE_KEY, "")) {}

void InventoryDataController::GrantAllItems() {
    platform::Log::Info("InventoryDataController: the catalogue has no items to grant");
}
