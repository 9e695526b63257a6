#pragma once
#include "economy/things/Thing.h"
#include "economy/things/ThingPile.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <vector>

class BackPackController;
class OnTriggerObserver;
class ThingConfig;
class ThingsPositionManager;
namespace platform {
class Collider;
class Transform;
}  // namespace platform

// A pile in the world for one kind of thing: backpacks in the in-volume unload onto it, backpacks in the
// out-volume load from its top. Not saved.
class ThingStorage : public platform::Component {
public:
    ThingConfig* thing = nullptr;
    platform::Ref<platform::Collider> inTrigger;
    platform::Ref<platform::Collider> outTrigger;
    float defaultOffset = 0.1f;
    platform::Ref<platform::Transform> storageRoot;
    float delay = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("thing", thing);
        v("inTrigger", inTrigger);
        v("outTrigger", outTrigger);
        v("defaultOffset", defaultOffset);
        v("storageRoot", storageRoot);
        v("delay", delay);
    }

    void Awake() override;

    // Stored things, bottom to top.
    const std::vector<ThingPtr>& Things() const { return pile.Things(); }

    void OnInEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnInExit(OnTriggerObserver* observer, platform::Collider* other);
    void OnOutEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnOutExit(OnTriggerObserver* observer, platform::Collider* other);

private:
    platform::Routine Unloading(platform::Ref<BackPackController> backpack);
    platform::Routine Loading(platform::Ref<BackPackController> backpack);
    void Stack(const ThingPtr& stored);
    // Stops the remembered routine, if any.
    void Stop(platform::RoutineHandle& handle);

    platform::RoutineHandle unloading, loading;
    ThingPile pile;
    platform::Ref<ThingsPositionManager> positionManager;
    std::vector<platform::Subscription> subscriptions;
};
