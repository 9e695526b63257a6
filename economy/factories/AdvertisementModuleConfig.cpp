/*
 * Registers the advertisement settings type, with the material type included.
 */
#include "economy/factories/AdvertisementModuleConfig.h"

#include "platform/core/Registration.h"
#include "platform/render/Material.h"

BLOCKYARD_REGISTER(AdvertisementModuleConfig);
