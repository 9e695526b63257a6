#pragma once
#include "economy/analytics/ResourceAddData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

class FactoryController;
class IBuildableConstruction;
class ThingConfig;

// Tutorial steps of a factory building: the first thing of each kind placed on its site, its completion and the
// first thing put into the factory.
class FactoryAnalHelper : public platform::Component {
public:
    std::vector<ResourceAddData> buildResourceEvents;
    std::string completeBuildingEvent;
    std::string onResourcePlacedEvent;

    template <class V>
    void Fields(V& v) {
        v("buildResourceEvents", buildResourceEvents);
        v("completeBuildingEvent", completeBuildingEvent);
        v("onResourcePlacedEvent", onResourcePlacedEvent);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnThingPlaced(ThingConfig* kind);
    void OnPlaced();

    platform::Ref<IBuildableConstruction> buildableConstruction;
    platform::Ref<FactoryController> factoryController;
    platform::Subscription thingPlaced, built, placedInFactory;
};
