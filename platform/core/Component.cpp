/*
 * Connects a component to its game object, the engine and the routine scheduler. SetEnabled stores
 * the flag and lets the engine run the hooks; routines are started and stopped with the component
 * as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

Component::~Component() {
    Routines::StopAllOf(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes and no hook runs.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
    if (enabled)
        Engine::Current().EnableComponent(this);
    else
        Engine::Current().DisableComponent(this);
}

bool Component::isActiveAndEnabled() const {
    // The engine sets enabledState_ just before OnEnable, so routines can already be started
    // inside that hook.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && enabledState_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Error("Routine couldn't be started because \"{}\" is inactive", gameObject_ ? gameObject_->Name() : "");
        return {};
    }
    return Routines::StartOn(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    Routines::Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    Routines::StopAllOf(this);
}

}  // namespace platform
