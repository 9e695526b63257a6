#pragma once
#include "economy/drops/DropItemConfig.h"
#include "economy/things/Thing.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <map>
#include <optional>
#include <vector>

class DropItemPickUpUnit;
class MoneyInfoBlock;
class ThingConfig;
class ThingsPositionManager;

// Everything lying on the ground of a level: lays things down, keeps them locked for a while, turns them, caps
// their number and hands them to the pick-up units that come close. Kinds listed in the drop configuration turn
// into money for the player.
// How long a mined block's drop lies before it can be picked up.
inline constexpr float MINED_DROP_LOCK_SECONDS = 0.5f;

class DropItemController : public platform::Component {
public:
    void OnDestroy() override;
    struct TrackedThing {
        ThingPtr Thing;
        float PickUpLockTime = 0;
        bool operator==(const TrackedThing&) const = default;
    };

    static constexpr float TURN_SPEED = 45;  // degrees per second, per registered unit
    static constexpr float MONEY_FLY_TIME = 0.5f;
    static constexpr const char* MONEY_PLACE = "pickupResource";

    int maxCount = 50;
    float transferRadius = 3;

    template <class V>
    void Fields(V& v) {
        v("maxCount", maxCount);
        v("transferRadius", transferRadius);
    }

    // Lays the thing down at a world position; without one, transferRadius off its own x and z at height 0.5.
    void AddItem(const ThingPtr& item, std::optional<platform::Vector3> customPosition, float pickUpLockTime);
    std::vector<ThingPtr> GetActiveThings() const;
    bool ContainsThing(const Thing* thing) const;
    bool IsConvertableThing(const ThingConfig* config) const;
    void AddPickUpUnit(DropItemPickUpUnit* unit);
    void RemovePickUpUnit(DropItemPickUpUnit* unit);
    void GiveItem(DropItemPickUpUnit* unit, const TrackedThing& item);
    // Destroys the oldest things beyond maxCount.
    void RemoveOldItems();

    const std::vector<TrackedThing>& ObservableThings() const { return observableThings; }

    void Awake() override;
    void Update() override;

private:
    void RemoveTracked(const TrackedThing& item);
    ThingsPositionManager* PositionManager();
    // The money counter of the level's interface, looked up again while there is none.
    MoneyInfoBlock* MoneyBlock();

    std::vector<TrackedThing> observableThings;
    std::vector<TrackedThing> removableThings;
    std::vector<platform::Ref<DropItemPickUpUnit>> units;
    std::map<const ThingConfig*, DropItemConfig::ConvertInfo> convertMap;
    platform::Ref<ThingsPositionManager> positionManager;
    platform::Ref<MoneyInfoBlock> moneyInfoBlock;
};
