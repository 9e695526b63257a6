/*
 * Registers FakeSoundEventReceiver with the platform through the registration macro.
 */
#include "ui/FakeSoundEventReceiver.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FakeSoundEventReceiver);
