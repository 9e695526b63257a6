#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/inventory/ItemCharacteristics.h"

namespace platform {
class Text;
}

// A statistics line of the inventory screen: the base value plus the worn items' sum of one characteristic.
class StatsText : public platform::Component {
public:
    int baseValue = 5;
    platform::Ref<platform::Text> textMesh;
    ItemCharacteristicsType characteristicsType = ItemCharacteristicsType::Damage;

    template <class V>
    void Fields(V& v) {
        v("baseValue", baseValue);
        v("textMesh", textMesh);
        v("characteristicsType", characteristicsType);
    }

    void Start() override;
    void OnItemStatsChanged();

private:
    platform::Subscription statsChanged;
};
