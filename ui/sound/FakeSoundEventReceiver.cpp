/*
 * Registers a component whose play and stop calls do nothing.
 */
#include "ui/sound/FakeSoundEventReceiver.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FakeSoundEventReceiver);
