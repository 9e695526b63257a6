/*
 * Overlays the built-in advertisement bonus tuning with the remote record, then undoes single
 * values that are out of range. OnTovikInitialized runs once the kit's configuration can be read:
 * it copies the current data, lets ReplaceRemoteRecord overwrite it, and passes the numeric fields
 * one by one through KeepInRange. A bad number costs only that field, so the rest of the remote
 * record still applies. The switches (use, infinite, UseInGameElements) are taken without a check.
 */
#include "progression/AdsBonusBehaviourController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

#include <cmath>

namespace {

constexpr const char* OWNER = "AdsBonusBehaviourController.OnTovikInitialized";
// A factor beyond this would flood the backpack or the mining zone in one hit.
constexpr int MAX_FACTOR = 100;

// A remote value outside its range is logged and the local one is kept.
template <class T>
void KeepInRange(T& value, const T& local, bool inRange, const char* name) {
    if (inRange) return;
    platform::Log::Error("{0}: {1} = {2} is out of range; the local {3} is kept", OWNER, name, value, local);
    value = local;
}

// Tests isfinite as well as the sign, because infinity would pass the comparison with 0 alone.
bool PositiveSeconds(float value) {
    return std::isfinite(value) && value > 0;
}

bool Factor(int value) {
    return value >= 1 && value <= MAX_FACTOR;
}

}  // namespace

void AdsBonusBehaviourController::OnTovikInitialized() {
    // Copied before the replacement overwrites data, as the fallback for KeepInRange. With a local
    // miningCoefficient of 3, a remote 250 is logged and becomes 3 again.
    const AdsBonusRemoteData local = data;
    if (!ReplaceRemoteRecord(Tovik::gameConfig().adsBonusData, data, OWNER)) return;
    KeepInRange(data.DelayBetweenAds, local.DelayBetweenAds, data.DelayBetweenAds >= 0, "DelayBetweenAds");
    EnchantedToolsRemoteData& tools = data.eToolsData;
    KeepInRange(tools.duration, local.eToolsData.duration, PositiveSeconds(tools.duration), "eToolsData.duration");
    KeepInRange(tools.miningCoefficient, local.eToolsData.miningCoefficient, Factor(tools.miningCoefficient),
                "eToolsData.miningCoefficient");
    RidingAnimalRemoteData& animal = data.rAnimalData;
    KeepInRange(animal.duration, local.rAnimalData.duration, PositiveSeconds(animal.duration), "rAnimalData.duration");
    KeepInRange(animal.speedCoefficient, local.rAnimalData.speedCoefficient,
                PositiveSeconds(animal.speedCoefficient) && animal.speedCoefficient <= MAX_FACTOR,
                "rAnimalData.speedCoefficient");
    KeepInRange(animal.speedVisual, local.rAnimalData.speedVisual, PositiveSeconds(animal.speedVisual),
                "rAnimalData.speedVisual");
    BackpackRemoteData& backpack = data.backpackData;
    KeepInRange(backpack.duration, local.backpackData.duration, PositiveSeconds(backpack.duration),
                "backpackData.duration");
    KeepInRange(backpack.multiplier, local.backpackData.multiplier, Factor(backpack.multiplier),
                "backpackData.multiplier");
}
