/*
 * Registers the empty component with the platform through its registration macro.
 */
#include "frame/helpers/NewBehaviourScript.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(NewBehaviourScript);
