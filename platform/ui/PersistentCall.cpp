/*
 * Calls a named method on a target object and logs an error if the object does not accept it.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/core/Log.h"

namespace platform {

void PersistentCall::Invoke() const {
    GameObject* go = target.Get();
    // A call without a target is skipped silently.
    if (!go) return;
    if (!go->SendMessage(method)) Log::Error("No method \"{}\" on \"{}\" for a pointer handler", method, go->Name());
}

void InvokeAll(const std::vector<PersistentCall>& calls) {
    for (const auto& c : calls)
        c.Invoke();
}

}  // namespace platform
