#pragma once
#include <string>

// The player's inventory items, kept in the preferences store under "allkskscntxt".
class InventoryDataController {
public:
    static constexpr const char* SAVE_KEY = "allkskscntxt";

    // Creates the item table and loads it from the preferences store at once.
    InventoryDataController();
    void OnTovikInitialized() {}

    std::string storedItems;
};
