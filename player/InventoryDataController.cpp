#include "player/InventoryDataController.h"

#include "platform/core/Prefs.h"

InventoryDataController::InventoryDataController() : storedItems(platform::Prefs::GetString(SAVE_KEY, "")) {}
