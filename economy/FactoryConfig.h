/*
 * Holds a recipe as plain data: what goes in, what comes out, an icon and two delays. It has no
 * production logic; Fields passes each member to a visitor under a string key.
 */
#pragma once
#include "economy/ProductionInfo.h"
#include "platform/core/Resources.h"

#include <vector>

namespace platform {
class Sprite;
}

// One recipe, shared by the factories that use it.
class FactoryConfig : public platform::DataAsset {
public:
    platform::Sprite* FactoryIcon = nullptr;
    float ProductionDelay = 0.5f;
    std::vector<ProductionInfo> InInfos;
    std::vector<ProductionInfo> OutInfos;
    float InOutDelay = 0.05f;

    template <class V>
    void Fields(V& v) {
        v("FactoryIcon", FactoryIcon);
        v("ProductionDelay", ProductionDelay);
        v("InInfos", InInfos);
        v("OutInfos", OutInfos);
        v("InOutDelay", InOutDelay);
    }
};
