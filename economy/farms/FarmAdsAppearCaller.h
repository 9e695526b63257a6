#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FarmController;

// A trigger near a farm: shows the farm's filling panel and, until the extra workers have come, its extra-workers
// offer while the player stands in it.
class FarmAdsAppearCaller : public platform::Component {
public:
    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    platform::Ref<FarmController> farmController;
};
