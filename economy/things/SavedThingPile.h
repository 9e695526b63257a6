#pragma once
#include "economy/things/IThingContainer.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingPile.h"
#include "frame/save/ItemsCountSaveData.h"
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

class GameSaveData;
class OnTriggerObserver;
class ThingsPositionManager;
namespace platform {
class Collider;
class Transform;
}  // namespace platform

// A building's pile of one kind of thing: filled up to its capacity, taken from the top, its carriers met in the
// processing trigger. Its record is its count, in a section of counts where piles of one name share a record.
class SavedThingPile : public SavableObjectBase, public IThingContainer {
public:
    platform::Ref<platform::Collider> processingTrigger;
    platform::Ref<platform::Transform> thingsRoot;
    int stuckSize = 5;

    virtual ThingConfig* PileKind() const = 0;
    virtual int Capacity() const = 0;
    int StoredCount() const { return pile.Count(); }
    const std::vector<ThingPtr>& Things() const { return pile.Things(); }
    ThingsPositionManager* PositionManager();

    // IThingContainer
    ::ThingContainerType ThingContainerType() const override { return ThingContainerType::Non; }
    bool IsEmpty() const override { return pile.Empty(); }
    bool IsFull() const override { return StoredCount() >= Capacity(); }
    bool CanAddThing(const ThingPtr& thing) const override;
    bool CanAddThing(const ThingConfig* kind) const override;
    // Flies the thing onto the top of the pile; the capacity is the caller's test.
    void AddThing(const ThingPtr& thing, bool playSound) override;
    // The top thing, whatever kind is asked.
    ThingPtr GetThing(const ThingConfig* kind) override;
    bool ContainsThing(const ThingConfig* kind) const override;
    int CountOfThings(const ThingConfig* kind) const override;

    int GetMask() override;
    void UpdateSavableData() override;
    // A stored count above the capacity is cut to it; without a record the pile stays as it is.
    void Load() override;

    virtual void OnUnitEnter(OnTriggerObserver* observer, platform::Collider* other) = 0;
    virtual void OnUnitExit(OnTriggerObserver* observer, platform::Collider* other) = 0;

protected:
    // The save section of the records: its index and its table.
    virtual int SectionIndex() const = 0;
    virtual ItemsCountSaveData::Section& SectionOf(GameSaveData& data) const = 0;
    virtual ThingPile::Layout PileLayout() const = 0;
    // A thing came or went; OnChange follows.
    virtual void OnPileChanged(bool added) = 0;
    // Sends the processing trigger's carriers to OnUnitEnter and OnUnitExit.
    void ListenToProcessingTrigger();
    // A new thing of the kind at the root of the pile.
    ThingPtr MakeThing();
    platform::Transform* PileRoot();

private:
    ThingPile pile;
    platform::Ref<ThingsPositionManager> positionManager;
    platform::Subscription enterSubscription;
    platform::Subscription exitSubscription;
};
