#pragma once
#include "frame/helpers/IParticleEffect.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <functional>

namespace platform {
class GameObject;
}

class ObjectsPoolHelper {
public:
    // Finds an object's particle effect; the effect must live as long as its object. The default looks for a
    // component implementing IParticleEffect; the render facility replaces it to reach its particle systems.
    using ParticleLookup = std::function<IParticleEffect*(platform::GameObject*)>;
    static void SetParticleLookup(ParticleLookup lookup);
    static IParticleEffect* FindParticleEffect(platform::GameObject* obj);

    // Gives the object back to the pool once its particle effect has finished, watching on the pool's object.
    static void AutoPushToPoolParticle(platform::GameObject* obj);
    static void AutoPushToPoolParticle(IParticleEffect* effect);

private:
    static platform::Routine Watch(platform::Ref<platform::GameObject> obj);
};
