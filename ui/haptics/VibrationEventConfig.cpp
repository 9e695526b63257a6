#include "ui/haptics/VibrationEventConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(VibrationEventConfig);
