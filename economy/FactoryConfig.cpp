/*
 * Registers FactoryConfig in a file that includes the headers behind its fields.
 */
#include "economy/FactoryConfig.h"

#include "economy/ThingConfig.h"
#include "platform/core/Registration.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

BLOCKYARD_REGISTER(FactoryConfig);
