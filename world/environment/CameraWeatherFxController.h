#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Template;
}  // namespace platform

// Keeps the current look's weather effect under the camera it sits on: a new look's effect is taken from the
// pool, the old one stops emitting, is let go and goes back to the pool once its particles have died out.
class CameraWeatherFxController : public platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void SetWeatherFx(platform::Template* fxPrefab);
    // Switches emission on (playing) or off (stopped, particles living out) on the effect and every system below.
    static void SetEmission(platform::GameObject* particle, bool value);

    platform::GameObject* CurrentParticle() const { return currentParticle.Get(); }

private:
    platform::Template* currentPrefab = nullptr;
    platform::Ref<platform::GameObject> currentParticle;
    platform::Subscription changeSubscription;
};
