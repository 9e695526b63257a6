#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FarmController;

// A trigger near a farm: shows the farm's extra-workers offer while the player stands in it, and switches itself
// off once the extra workers have come.
class FarmAdsAppearCaller : public platform::Component {
public:
    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

private:
    platform::Ref<FarmController> farmController;
};
