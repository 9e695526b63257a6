/*
 * Registers BlacksmithSellsConfig; its data sits in the header.
 */
#include "player/BlacksmithSellsConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BlacksmithSellsConfig);
