/*
 * Registers the component, which adds no behaviour of its own.
 */
#include "frame/quality/InGameQualityController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(InGameQualityController);
