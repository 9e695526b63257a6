/*
 * Maps each character action to its configured sound, vibration or both. All calls pass through
 * PlaySound and PlayVibration, which check separately for their player, so a character without a
 * receiver can still vibrate.
 */
#include "player/units/CharacterSoundsController.h"

#include "frame/Game.h"
#include "platform/core/Registration.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(CharacterSoundsController);

void CharacterSoundsController::Awake() {
    if (!soundsReceiver) soundsReceiver = GetComponent<SoundEventReceiver>();
}

// The config is passed on unchecked, even when it is null; only the receiver is tested here.
void CharacterSoundsController::PlaySound(SoundEventConfig* config) {
    if (SoundEventReceiver* receiver = soundsReceiver.Get()) receiver->Play(config);
}

void CharacterSoundsController::PlayVibration(VibrationEventConfig* config) {
    if (::SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(config);
}

void CharacterSoundsController::PlayFootSteps() {
    PlaySound(footStepsConfig);
}

void CharacterSoundsController::PlayItemSwing() {
    PlaySound(itemSwingConfig);
    PlayVibration(swingVibroConfig);
}

// Picking up is split in two: this plays only the sound, and PlayVibroPickItem has to be called
// for the pulse.
void CharacterSoundsController::PlayPickItem() {
    PlaySound(pickItemConfig);
}

void CharacterSoundsController::PlayVibroPickItem() {
    PlayVibration(pickVibroConfig);
}

void CharacterSoundsController::PlayDropItem() {
    PlaySound(dropItemConfig);
    PlayVibration(dropVibroConfig);
}

void CharacterSoundsController::PlayDropToTrash() {
    PlaySound(dropToTrashItemConfig);
    PlayVibration(toTrashVibroConfig);
}

void CharacterSoundsController::PlayBrickConfig(SoundEventConfig* brickConfig) {
    if (brickConfig) PlaySound(brickConfig);
}
