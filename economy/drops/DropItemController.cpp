/*
 * Keeps the list of things lying on the ground and passes them to units that come within reach.
 * AddItem puts a thing at the back of the list with a time before which it stays locked; Update
 * walks the units, gathers the things in reach and calls GiveItem, which either pays money or
 * fills the unit's container. The list is in order of dropping, which is what lets RemoveOldItems
 * discard from the front. Units have to register through AddPickUpUnit first, as nothing is turned
 * or handed over without one.
 */
#include "economy/drops/DropItemController.h"

#include "economy/drops/DropItemPickUpUnit.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/GlobalConstants.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "player/units/CharacterSoundsController.h"
#include "ui/panels/money/MoneyInfoBlock.h"

#include <algorithm>

BLOCKYARD_REGISTER(DropItemController);

void DropItemController::Awake() {
    InGameContext::Enter<DropItemController>(this);
    positionManager = InGameContext::Find<ThingsPositionManager>();
    ::GameConfig* gameConfig = Game::GameConfig();
    const DropItemConfig* config = gameConfig ? gameConfig->DropItemConfig : nullptr;
    // Without a configuration convertMap stays empty, and things then go to containers as goods.
    if (!config) return;
    // The multiplier is taken once here, so amounts stay fixed for this controller: 5 per thing at
    // multiplier 3 is stored as 15. A kind listed twice keeps its last entry.
    int multiplier = config->GetActiveBiomSoftCurrencyMultiply();
    for (const DropItemConfig::ConvertInfo& info : config->ConvertInfos)
        convertMap[info.ThingConfig] = {info.ThingConfig, multiplier * info.ToSoftCurrency};
}

ThingsPositionManager* DropItemController::PositionManager() {
    if (!positionManager) positionManager = InGameContext::Find<ThingsPositionManager>();
    if (!positionManager) platform::Log::Error("DropItemController: no ThingsPositionManager in the scene");
    return positionManager.Get();
}

MoneyInfoBlock* DropItemController::MoneyBlock() {
    if (!moneyInfoBlock) moneyInfoBlock = InGameContext::Find<MoneyInfoBlock>();
    return moneyInfoBlock.Get();
}

void DropItemController::AddItem(const ThingPtr& item, std::optional<platform::Vector3> customPosition,
                                 float pickUpLockTime) {
    if (!item || item->IsDestroyed()) return;
    item->SetThingState(ThingState::Dropped);
    // The lock is stored as a point in time: dropped at 12.0 with a lock of 0.5, the thing can be
    // taken from 12.5 on.
    observableThings.push_back({item, platform::Time::time() + pickUpLockTime});
    platform::Vector3 world = customPosition.value_or(
        platform::Vector3(item->Position().x + transferRadius, 0.5f, item->Position().z + transferRadius));
    // The thing becomes a child of this object, so the world point is first turned into local
    // coordinates.
    if (ThingsPositionManager* manager = PositionManager())
        manager->MoveToNewOwner(item, transform(), transform()->InverseTransformPoint(world), platform::Vectors::zero,
                                GlobalConstants::Things::GROUND_SIZE);
    // Runs after the new thing is in the list, so the oldest ones give way to it; at a maxCount of
    // 0 or less the new one goes too.
    RemoveOldItems();
}

void DropItemController::RemoveOldItems() {
    while (static_cast<int>(observableThings.size()) > std::max(maxCount, 0)) {
        // Copied out before the erase, which would leave a reference to the front element
        // dangling.
        ThingPtr oldest = observableThings.front().Thing;
        observableThings.erase(observableThings.begin());
        oldest->Destroy(0);
    }
}

std::vector<ThingPtr> DropItemController::GetActiveThings() const {
    std::vector<ThingPtr> things;
    things.reserve(observableThings.size());
    for (const TrackedThing& tracked : observableThings)
        things.push_back(tracked.Thing);
    return things;
}

bool DropItemController::ContainsThing(const Thing* thing) const {
    return std::any_of(observableThings.begin(), observableThings.end(),
                       [thing](const TrackedThing& t) { return t.Thing.get() == thing; });
}

bool DropItemController::IsConvertableThing(const ThingConfig* config) const {
    return convertMap.count(config) != 0;
}

void DropItemController::AddPickUpUnit(DropItemPickUpUnit* unit) {
    units.emplace_back(unit);
}

void DropItemController::RemovePickUpUnit(DropItemPickUpUnit* unit) {
    auto it = std::find_if(units.begin(), units.end(), [unit](const auto& u) { return u.Get() == unit; });
    if (it != units.end()) units.erase(it);
}

// Matches on both the thing and its lock time, so the caller must pass the entry as it was
// tracked.
void DropItemController::RemoveTracked(const TrackedThing& item) {
    auto it = std::find(observableThings.begin(), observableThings.end(), item);
    if (it != observableThings.end()) observableThings.erase(it);
}

void DropItemController::Update() {
    const platform::Quaternion turn = platform::Euler(0, TURN_SPEED * platform::Time::deltaTime(), 0);
    const float now = platform::Time::time();
    // A copy, because handing things over runs other code that may enable or disable units and so
    // change the list.
    std::vector<platform::Ref<DropItemPickUpUnit>> current = units;
    for (const auto& unitRef : current) {
        DropItemPickUpUnit* unit = unitRef.Get();
        if (!unit) continue;
        const platform::Vector3 unitPosition = unit->transform()->position();
        const float radius = unit->PickUpRadius();
        for (const TrackedThing& tracked : observableThings) {
            // Turned before the lock test, so locked things spin too. The turn is applied once per
            // unit: two units make 90 degrees per second.
            tracked.Thing->SetRotation(tracked.Thing->Rotation() * turn);
            if (now < tracked.PickUpLockTime) continue;
            platform::Vector3 offset = tracked.Thing->Position() - unitPosition;
            // Squared lengths spare a square root. At radius 2 the limit is 4, and a thing exactly
            // 2 away is not taken. Things are just collected here, since GiveItem erases from the
            // list being walked.
            if (glm::dot(offset, offset) < radius * radius) removableThings.push_back(tracked);
        }
        std::vector<TrackedThing> handOver;
        // The swap leaves removableThings empty for the next unit, which then sees the ground
        // without what this one took.
        handOver.swap(removableThings);
        for (const TrackedThing& tracked : handOver)
            GiveItem(unit, tracked);
    }
}

void DropItemController::GiveItem(DropItemPickUpUnit* unit, const TrackedThing& item) {
    const ThingPtr& thing = item.Thing;
    auto convert = convertMap.find(thing->Config());
    // Comes before the capacity test, so the player is paid for a convertible kind even with a
    // full container. Units of other types take the same kind as goods.
    if (unit->ThingContainerType() == ThingContainerType::UserUnit && convert != convertMap.end()) {
        int amount = convert->second.ToSoftCurrency;
        if (PlayerMoneyController* money = Game::PlayerMoneyController())
            money->AddMoney(amount, MONEY_PLACE, true);
        else
            platform::Log::Error("DropItemController: no PlayerMoneyController for dropped money");
        // The caller's entry may lie inside observableThings, where the erase would shift it, so
        // the thing is held separately from here on.
        ThingPtr keep = thing;
        RemoveTracked(item);
        platform::Vector3 target = unit->transform()->position() + platform::Vector3(0, 1, 0);
        // One coin worth the whole amount.
        if (MoneyInfoBlock* counter = MoneyBlock())
            counter->SpawnMoneyAtWorld(target, 1, amount);
        else
            platform::Log::Error("DropItemController: no MoneyInfoBlock for the flying money");
        // With no new owner the target is a world point, one unit above the picker's position.
        if (ThingsPositionManager* manager = PositionManager())
            manager->MoveToNewOwner(keep, nullptr, target, platform::Vectors::zero, platform::Vectors::zero,
                                    MONEY_FLY_TIME, true);
        // The delay equals the flight time, so the thing lasts until it arrives.
        keep->Destroy(MONEY_FLY_TIME);
        if (CharacterSoundsController* sounds = unit->CharacterSoundsController()) {
            sounds->PlayPickItem();
            sounds->PlayVibroPickItem();
        }
        return;
    }
    // A thing that is refused stays tracked and is offered again on the next Update.
    if (unit->AbleGetItems && unit->CanAddThing(thing)) {
        ThingPtr keep = thing;
        keep->SetThingState(ThingState::Default);
        RemoveTracked(item);
        unit->AddThing(keep, true);
    }
}

void DropItemController::OnDestroy() {
    InGameContext::Leave<DropItemController>(this);
}
