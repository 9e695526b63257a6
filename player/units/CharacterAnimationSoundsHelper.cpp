/*
 * Forwards two animation events, bound by their registered method names, to the sounds component.
 * The reference is resolved again on each event, so a missing target only drops that event.
 */
#include "player/units/CharacterAnimationSoundsHelper.h"

#include "platform/core/Registration.h"
#include "player/units/CharacterSoundsController.h"

BLOCKYARD_REGISTER(CharacterAnimationSoundsHelper);
BLOCKYARD_REGISTER_METHOD(CharacterAnimationSoundsHelper, PlayFootSteps);
BLOCKYARD_REGISTER_METHOD(CharacterAnimationSoundsHelper, PlayItemSwing);

void CharacterAnimationSoundsHelper::PlayFootSteps() {
    if (CharacterSoundsController* sounds = soundsController.Get()) sounds->PlayFootSteps();
}

void CharacterAnimationSoundsHelper::PlayItemSwing() {
    if (CharacterSoundsController* sounds = soundsController.Get()) sounds->PlayItemSwing();
}
