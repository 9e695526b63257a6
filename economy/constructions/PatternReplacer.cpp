/*
 * Registers the component, whose whole behaviour is in its header.
 */
#include "economy/constructions/PatternReplacer.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(PatternReplacer);
