#pragma once
#include "platform/core/Resources.h"

// Authored inventory data; its members come with the inventory.
class BlacksmithSellsConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
