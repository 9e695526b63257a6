/*
 * Registers the GameUiConfig asset type with the platform through the registration macro.
 */
#include "ui/GameUiConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(GameUiConfig);
