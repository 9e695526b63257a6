/*
 * Registers the haptic event asset and forwards its Play to the game's vibration controller, if
 * there is one.
 */
#include "ui/haptics/VibrationEventConfig.h"

#include "frame/Game.h"
#include "platform/core/Registration.h"
#include "ui/haptics/SmartVibroController.h"

BLOCKYARD_REGISTER(VibrationEventConfig);

void VibrationEventConfig::Play() {
    if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(this);
}
