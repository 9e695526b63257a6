/*
 * Registers the three concrete zone members; a new zone is stored before the change is raised, so
 * subscribers already read the new one.
 */
#include "frame/landscape/LandscapeZoneObjectBase.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(InLandscapeZoneCharacter);
BLOCKYARD_REGISTER(InLandscapeZoneBuilding);
BLOCKYARD_REGISTER(InLandscapeZoneObject);

void LandscapeZoneObjectBase::SetCurrentLandscapeZone(LandscapeZoneConfig* zone) {
    landscapeZoneConfig = zone;
    if (!onLandscapeZoneChanged.Empty()) onLandscapeZoneChanged.Raise(zone);
}
