/*
 * Registers Sprite with the platform; its fields sit in the header.
 */
#include "platform/ui/Sprite.h"

#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(Sprite);

}  // namespace platform
