#pragma once
#include "platform/core/Resources.h"

// Tuning of dropped things. Its members come with the resource economy.
class DropItemConfig : public platform::DataAsset {
public:
    template <class V>
    void Fields(V&) {}
};
