/*
 * Registers UiContainer, which just holds a panel reference.
 */
#include "ui/panels/base/UiContainer.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(UiContainer);
