/*
 * Registers the sequence asset type, whose members are all defined inline.
 */
#include "creatures/ai/AIStateSequenceConfig.h"

#include "creatures/ai/AIActionBaseConfig.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AIStateSequenceConfig);
