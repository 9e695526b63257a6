#include "bridgerace/panels/BridgeRaceFinishPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(BridgeRaceFinishPanel);
