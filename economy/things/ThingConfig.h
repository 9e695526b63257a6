#pragma once
#include "economy/things/MiningToolConfig.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingType.h"
#include "economy/things/ThingVisualGenerationData.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <string>

class SoundEventConfig;

// One kind of thing, known by its asset name in saves and remote settings.
class ThingConfig : public platform::DataAsset {
public:
    ::ThingType* ThingType = nullptr;
    ::MiningToolConfig* MiningToolConfig = nullptr;
    bool UseOutlineOnBackpack = false;
    int TrashMerchantWorth = 5;
    // Overrides the family's.
    SoundEventConfig* miningSound = nullptr;
    // The sprite's name; the UI layer resolves it.
    std::string Icon;
    std::string DescriptionName;
    platform::Template* DynamicVisualPrefab = nullptr;
    platform::Template* StaticVisualPrefab = nullptr;
    platform::Template* DroppedVisualObjectPrefab = nullptr;
    ::ThingVisualGenerationData thingVisualGenerationData;

    template <class V>
    void Fields(V& v) {
        v("ThingType", ThingType);
        v("MiningToolConfig", MiningToolConfig);
        v("UseOutlineOnBackpack", UseOutlineOnBackpack);
        v("TrashMerchantWorth", TrashMerchantWorth);
        v("miningSound", miningSound);
        v("Icon", Icon);
        v("DescriptionName", DescriptionName);
        v("DynamicVisualPrefab", DynamicVisualPrefab);
        v("StaticVisualPrefab", StaticVisualPrefab);
        v("DroppedVisualObjectPrefab", DroppedVisualObjectPrefab);
        v("thingVisualGenerationData", thingVisualGenerationData);
    }

    // The only way a thing comes to exist: a new thing of this kind in Default, at a world pose, with its visual.
    ThingPtr CrateOne(const platform::Vector3& position, const platform::Quaternion& rotation,
                      const platform::Vector3& scale);

    // The kind's own mining sound, else its family's; none without a family.
    SoundEventConfig* MiningSound() const;
    platform::Template* ParticleObject() const;
};
