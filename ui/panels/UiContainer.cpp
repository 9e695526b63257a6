/*
 * Registers UiContainer with the platform; the component has no logic here.
 */
#include "ui/panels/UiContainer.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(UiContainer);
