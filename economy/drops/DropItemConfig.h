#pragma once
#include "platform/core/Resources.h"

#include <vector>

class ThingConfig;

// Which kinds of dropped things turn into money for the player, and the money multiplier per biome.
class DropItemConfig : public platform::DataAsset {
public:
    struct ConvertInfo {
        ::ThingConfig* ThingConfig = nullptr;
        int ToSoftCurrency = 0;

        template <class V>
        void Fields(V& v) {
            v("ThingConfig", ThingConfig);
            v("ToSoftCurrency", ToSoftCurrency);
        }
    };

    std::vector<int> BiomSoftCurrencyMultiply;
    std::vector<ConvertInfo> ConvertInfos;

    template <class V>
    void Fields(V& v) {
        v("BiomSoftCurrencyMultiply", BiomSoftCurrencyMultiply);
        v("ConvertInfos", ConvertInfos);
    }

    // The entry at the active biome index, clamped into the array; 1 without entries.
    int GetActiveBiomSoftCurrencyMultiply() const;
    int GetBiomSoftCurrencyMultiply(int biomIndex) const;
};
