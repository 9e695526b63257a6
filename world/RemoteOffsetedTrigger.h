#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class BoxCollider;
}

// A trigger box whose horizontal centre and size the remote settings may override by name, once at start.
class RemoteOffsetedTrigger : public platform::Component {
public:
    std::string triggerName;
    platform::Ref<platform::BoxCollider> selfCollider;

    template <class V>
    void Fields(V& v) {
        v("triggerName", triggerName);
        v("selfCollider", selfCollider);
    }

    void Start() override;
};
