#pragma once
#include <string>

// The player's inventory items, kept in the preferences store under "allkskscntxt".
class InventoryDataController {
public:
    static constexpr const char* SAVE_KEY = "allkskscntxt";

    // Creates the item table and loads it from the preferences store at once.
    InventoryDataController();
    void OnTovikInitialized() {}
    // Grants every item of the catalogue (the developer panel); the catalogue holds no items yet.
    void GrantAllItems();

    std::string storedItems;
};
