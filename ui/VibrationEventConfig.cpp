/*
 * Registers VibrationEventConfig with the platform through the registration macro.
 */
#include "ui/VibrationEventConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(VibrationEventConfig);
