/*
 * Registers the recipe type, with its referenced types included.
 */
#include "economy/factories/FactoryConfig.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Registration.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

BLOCKYARD_REGISTER(FactoryConfig);
