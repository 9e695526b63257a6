#pragma once
#include "economy/analytics/ResourceAddData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

class ThingsPattern;

// Tutorial steps of the main construction: the first thing of each kind placed on it.
class MainConstructionAnalHelper : public platform::Component {
public:
    platform::Ref<ThingsPattern> thingsPattern;
    std::vector<ResourceAddData> buildResourceEvents;

    template <class V>
    void Fields(V& v) {
        v("thingsPattern", thingsPattern);
        v("buildResourceEvents", buildResourceEvents);
    }

    void Start() override;
    void OnDestroy() override;

private:
    platform::Subscription thingPlaced;
};
