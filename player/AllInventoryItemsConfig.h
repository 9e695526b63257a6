#pragma once
#include "platform/core/Resources.h"

// Authored inventory data; its members come with the inventory.
class AllInventoryItemsConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
