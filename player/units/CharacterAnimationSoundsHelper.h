#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CharacterSoundsController;

// Receives the step and swing events of a character's animated model and hands them to the character's sounds;
// silent without them.
class CharacterAnimationSoundsHelper : public platform::Component {
public:
    platform::Ref<CharacterSoundsController> soundsController;

    template <class V>
    void Fields(V& v) {
        v("soundsController", soundsController);
    }

    void PlayFootSteps();
    void PlayItemSwing();
};
