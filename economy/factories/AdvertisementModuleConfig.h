#pragma once
#include "platform/core/Resources.h"

#include <string>

namespace platform {
class Material;
}

// Settings of a factory's advertisement bonus and of the area where it is offered.
class AdvertisementModuleConfig : public platform::DataAsset {
public:
    static constexpr const char* CONFIG_PATH = "Configs/AdvertisementModuleConfig";

    float ProductionTime = 2;
    float DistanceCheckDelay = 0.3f;
    platform::Material* DefaultMaterial = nullptr;
    std::string RemoteOffsetName = "Fact";
    float XCenter = 0;
    float ZCenter = 0;
    float XSize = 8;
    float ZSize = 8;
    // The offer widget: a template with a FactoryUpgradeUIElement.
    platform::Template* UiPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("ProductionTime", ProductionTime);
        v("DistanceCheckDelay", DistanceCheckDelay);
        v("DefaultMaterial", DefaultMaterial);
        v("RemoteOffsetName", RemoteOffsetName);
        v("XCenter", XCenter);
        v("ZCenter", ZCenter);
        v("XSize", XSize);
        v("ZSize", ZSize);
        v("UiPrefab", UiPrefab);
    }
};
