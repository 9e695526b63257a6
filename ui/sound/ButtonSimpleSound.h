#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class SoundEventConfig;

// Plays its event on the interface receiver whenever the button on its object is clicked.
class ButtonSimpleSound : public platform::Component {
public:
    SoundEventConfig* onClickSoundEvent = nullptr;

    template <class V>
    void Fields(V& v) {
        v("onClickSoundEvent", onClickSoundEvent);
    }

    void Start() override;

private:
    platform::Subscription click_;
};
