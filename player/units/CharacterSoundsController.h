#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SoundEventConfig;
class SoundEventReceiver;
class VibrationEventConfig;

// A character's own sounds and the haptic pulses that go with some of them. Sounds play on the character's
// receiver, vibrations through the game's vibration controller, sound first.
class CharacterSoundsController : public platform::Component {
public:
    platform::Ref<SoundEventReceiver> soundsReceiver;
    SoundEventConfig* footStepsConfig = nullptr;
    SoundEventConfig* itemSwingConfig = nullptr;
    SoundEventConfig* pickItemConfig = nullptr;
    SoundEventConfig* dropItemConfig = nullptr;
    SoundEventConfig* dropToTrashItemConfig = nullptr;
    VibrationEventConfig* toTrashVibroConfig = nullptr;
    VibrationEventConfig* swingVibroConfig = nullptr;
    VibrationEventConfig* pickVibroConfig = nullptr;
    VibrationEventConfig* dropVibroConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("soundsReceiver", soundsReceiver);
        v("footStepsConfig", footStepsConfig);
        v("itemSwingConfig", itemSwingConfig);
        v("pickItemConfig", pickItemConfig);
        v("dropItemConfig", dropItemConfig);
        v("dropToTrashItemConfig", dropToTrashItemConfig);
        v("toTrashVibroConfig", toTrashVibroConfig);
        v("swingVibroConfig", swingVibroConfig);
        v("pickVibroConfig", pickVibroConfig);
        v("dropVibroConfig", dropVibroConfig);
    }

    // Without an authored receiver, the one on the same object.
    void Awake() override;

    void PlayFootSteps();
    void PlayItemSwing();
    void PlayPickItem();
    void PlayVibroPickItem();
    void PlayDropItem();
    void PlayDropToTrash();
    // The mined thing's own sound; nothing without one.
    void PlayBrickConfig(SoundEventConfig* brickConfig);

private:
    void PlaySound(SoundEventConfig* config);
    static void PlayVibration(VibrationEventConfig* config);
};
