#pragma once
#include "economy/things/IThingContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <limits>

class BackPackController;
class GroundItemController;
class ThingConfig;

// A racer's reach for things on the floor: passes every call on to its backpack, and refuses new things while
// the pick-up is locked (after a stun).
class GroundItemPickUpUnit : public platform::Component, public IThingContainer {
public:
    float pickUpRadius = 2;
    // The racer's own kind, written into its backpack's expected kinds when set.
    ThingConfig* racerThing = nullptr;
    float PickUpLocktime = std::numeric_limits<float>::lowest();

    template <class V>
    void Fields(V& v) {
        v("pickUpRadius", pickUpRadius);
        v("racerThing", racerThing);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float PickUpRadius() const { return pickUpRadius; }
    const ThingConfig* LovelyThingConfig() const { return lovelyThingConfig; }
    void SetLovelyThingConfig(const ThingConfig* config) { lovelyThingConfig = config; }
    IThingContainer* Container() const;

    ::ThingContainerType ThingContainerType() const override;
    bool IsEmpty() const override;
    bool IsFull() const override;
    bool CanAddThing(const ThingPtr& thing) const override;
    bool CanAddThing(const ThingConfig* config) const override;
    void AddThing(const ThingPtr& thing, bool playSound) override;
    ThingPtr GetThing(const ThingConfig* config) override;
    bool ContainsThing(const ThingConfig* config) const override;
    int CountOfThings(const ThingConfig* config) const override;

private:
    bool Locked() const;

    platform::Ref<BackPackController> container;
    platform::Ref<GroundItemController> groundItemController;
    const ThingConfig* lovelyThingConfig = nullptr;
};
