#pragma once
#include "economy/things/IThingContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CharacterSoundsController;
class DropItemController;

// A character's part in picking things up from the ground: its reach, and the thing holder on its object that
// every container operation goes to.
class DropItemPickUpUnit : public platform::Component, public IThingContainer {
public:
    float pickUpRadius = 2;
    bool AbleGetItems = true;

    template <class V>
    void Fields(V& v) {
        v("pickUpRadius", pickUpRadius);
        v("AbleGetItems", AbleGetItems);
    }

    float PickUpRadius() const { return pickUpRadius; }
    IThingContainer* Container() const { return container.Get(); }
    ::CharacterSoundsController* CharacterSoundsController() const { return characterSoundsController.Get(); }

    ::ThingContainerType ThingContainerType() const override;
    bool IsEmpty() const override;
    bool IsFull() const override;
    // False while AbleGetItems is off.
    bool CanAddThing(const ThingPtr& thing) const override;
    bool CanAddThing(const ThingConfig* config) const override;
    void AddThing(const ThingPtr& thing, bool playSound) override;
    ThingPtr GetThing(const ThingConfig* config) override;
    bool ContainsThing(const ThingConfig* config) const override;
    int CountOfThings(const ThingConfig* config) const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // On the same object as this unit, so it lives as long as the unit.
    platform::Ref<IThingContainer> container;
    platform::Ref<DropItemController> dropItemController;
    platform::Ref<::CharacterSoundsController> characterSoundsController;
};
