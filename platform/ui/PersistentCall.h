#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace platform {

// A handler set in data: a registered method called by name on an object's components.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("method", method);
    }
    void Invoke() const;
};

void InvokeAll(const std::vector<PersistentCall>& calls);

}  // namespace platform
