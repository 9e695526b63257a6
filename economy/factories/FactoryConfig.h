/*
 * Holds a recipe's inputs, outputs, timings and look as data that factories read.
 */
#pragma once
#include "economy/factories/ProductionInfo.h"
#include "platform/core/Color.h"
#include "platform/core/Resources.h"

#include <vector>

namespace platform {
class Sprite;
class Material;
}  // namespace platform

// One recipe, shared by the factories that use it.
class FactoryConfig : public platform::DataAsset {
public:
    platform::Sprite* FactoryIcon = nullptr;
    // Seconds for one cycle, before the advertisement bonus and the speed upgrade are applied.
    float ProductionDelay = 0.5f;
    // The look: a template with a FactoryVisual.
    platform::Template* VisualPrefab = nullptr;
    platform::Material* VisualEnchantedMaterial = nullptr;
    platform::Color ArrowColor = platform::Color::White();
    platform::Material* GroundMaterial = nullptr;
    // The order matters: a factory's stocks, anchors and saved counts are matched to these lines
    // by index.
    std::vector<ProductionInfo> InInfos;
    std::vector<ProductionInfo> OutInfos;
    // Seconds a factory waits between two passes of moving things to or from a carrier.
    float InOutDelay = 0.05f;

    template <class V>
    void Fields(V& v) {
        v("FactoryIcon", FactoryIcon);
        v("ProductionDelay", ProductionDelay);
        v("VisualPrefab", VisualPrefab);
        v("VisualEnchantedMaterial", VisualEnchantedMaterial);
        v("ArrowColor", ArrowColor);
        v("GroundMaterial", GroundMaterial);
        v("InInfos", InInfos);
        v("OutInfos", OutInfos);
        v("InOutDelay", InOutDelay);
    }
};
