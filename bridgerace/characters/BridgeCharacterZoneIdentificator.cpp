/*
 * Counts changes of zone, not distinct zones: going from one to another and back adds two.
 */
#include "bridgerace/characters/BridgeCharacterZoneIdentificator.h"

#include "bridgerace/items/GroundItemZone.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BridgeCharacterZoneIdentificator);

bool BridgeCharacterZoneIdentificator::SetActiveZone(GroundItemZone* newZone) {
    if (activeZone.Get() == newZone) return false;
    activeZone = newZone;
    ++activeZoneId;
    return true;
}
