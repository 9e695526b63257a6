/*
 * Plays the set sound event on each click of the button on the same object; without a button it
 * does nothing.
 */
#include "ui/sound/ButtonSimpleSound.h"

#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Button.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(ButtonSimpleSound);

void ButtonSimpleSound::Start() {
    auto* button = GetComponent<platform::Button>();
    if (!button) return;
    click_ = button->onClick.Subscribe([this] {
        // Looked up at each click, so the handler holds no pointer to a receiver that may be gone
        // by then.
        if (SoundEventReceiver* sounds = Game::UiSoundEventReceiver()) sounds->Play(onClickSoundEvent);
    });
}
