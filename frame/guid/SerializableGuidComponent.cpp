/*
 * Registers the identifier component with the engine; it only holds data.
 */
#include "frame/guid/SerializableGuidComponent.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SerializableGuidComponent);
