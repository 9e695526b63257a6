/*
 * Returns an object to the pool when its particle effect has ended. Both AutoPushToPoolParticle
 * overloads start Watch on the pool, which waits for the effect's duration, then checks it once a
 * frame and pushes the object when it stops playing. The effect is found by the replaceable
 * lookup, or by component search when none is set.
 */
#include "frame/pool/ObjectsPoolHelper.h"

#include "frame/pool/ObjectsPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"

using platform::GameObject;

namespace {

// RunState is asked by type alone, so the wrapper gives the lookup a type of its own.
struct ParticleLookupState {
    ObjectsPoolHelper::ParticleLookup lookup;
};
ObjectsPoolHelper::ParticleLookup& Lookup() {
    return platform::RunState::Get<ParticleLookupState>().lookup;
}

}  // namespace

void ObjectsPoolHelper::SetParticleLookup(ParticleLookup lookup) {
    Lookup() = std::move(lookup);
}

IParticleEffect* ObjectsPoolHelper::FindParticleEffect(GameObject* obj) {
    if (!obj) return nullptr;
    if (Lookup()) return Lookup()(obj);
    return obj->GetComponent<IParticleEffect>();
}

void ObjectsPoolHelper::AutoPushToPoolParticle(GameObject* obj) {
    if (ObjectsPool* pool = ObjectsPool::Instance()) pool->StartRoutine(Watch(platform::Ref<GameObject>(obj)));
}

void ObjectsPoolHelper::AutoPushToPoolParticle(IParticleEffect* effect) {
    // A null effect, or one that is not a component, ends up as a null object, which Watch logs.
    auto* component = dynamic_cast<platform::Component*>(effect);
    AutoPushToPoolParticle(component ? component->gameObject() : nullptr);
}

platform::Routine ObjectsPoolHelper::Watch(platform::Ref<GameObject> obj) {
    if (!obj) {
        platform::Log::Error("Can't overwatch null object!");
        co_return;
    }
    IParticleEffect* effect = FindParticleEffect(obj.Get());
    if (!effect) {
        platform::Log::Error("Can't overwatch non particle object!");
        co_return;
    }
    bool looping = effect->loop();
    co_await platform::Seconds{effect->duration()};
    // The effect is looked up again after every wait: it goes with its object.
    auto playing = [&] {
        IParticleEffect* fx = obj ? FindParticleEffect(obj.Get()) : nullptr;
        // A looping effect also counts as finished once a check finds no particles, even if it
        // still reports itself alive.
        return fx && fx->IsAlive(true) && (!looping || fx->particleCount() > 0);
    };
    while (playing())
        co_await platform::NextFrame{};
    // An object destroyed during the watch also ends the loop, and there is nothing to push.
    if (obj) ObjectsPool::Push(obj.Get());
}
