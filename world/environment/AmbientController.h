#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class EnvironmentConfig;
namespace platform {
class AudioSource;
}

// Plays the current look's ambient loop on the audio source of its object; made from the resource object
// "AmbientController" by the level's controller.
class AmbientController : public platform::Component {
public:
    platform::Ref<platform::AudioSource> audioSource;

    template <class V>
    void Fields(V& v) {
        v("audioSource", audioSource);
    }

    static AmbientController* Instance();
    // Stops the loop, then plays the look's clip when it has one; nothing without a registered instance.
    static void ChangeAmbient(EnvironmentConfig* environmentConfig);

    void Awake() override;
    void OnDestroy() override;

private:
    // This run's instance.
    static platform::Ref<AmbientController>& CurrentSlot();
};
