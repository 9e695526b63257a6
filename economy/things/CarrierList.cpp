/*
 * Keeps the list of carriers free of doubles and hands things out from a holder to them. Add and
 * Remove follow carriers coming and going, and GiveEach walks the list without changing it.
 */
#include "economy/things/CarrierList.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/IThingContainer.h"

#include <algorithm>

bool CarrierList::Contains(const BackPackController* backpack) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.Get() == backpack; });
}

void CarrierList::Add(BackPackController* backpack) {
    if (backpack && !Contains(backpack)) entries.emplace_back(backpack);
}

void CarrierList::Remove(const BackPackController* backpack) {
    std::erase_if(entries, [&](const auto& entry) { return entry.Get() == backpack; });
}

int CarrierList::GiveEach(IThingContainer& holder, const ThingConfig* kind) const {
    int given = 0;
    for (const auto& entry : entries) {
        BackPackController* taker = entry.Get();
        // Emptiness is tested anew for each carrier, since every gift can take the last thing: two
        // things among three ready carriers serve the first two.
        if (!taker || holder.IsEmpty() || taker->IsFull() || !taker->CanAddThing(kind) || !taker->CanPick()) continue;
        ThingPtr thing = holder.GetThing(kind);
        if (!thing) continue;
        taker->AddThing(thing, true);
        ++given;
    }
    return given;
}
