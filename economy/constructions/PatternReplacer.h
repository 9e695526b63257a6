#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}

// Kept with the patterns for authored scenes that carry it; replacing does nothing.
class PatternReplacer : public platform::Component {
public:
    platform::Ref<platform::GameObject> fromObject;
    platform::Ref<platform::GameObject> toObject;

    template <class V>
    void Fields(V& v) {
        v("fromObject", fromObject);
        v("toObject", toObject);
    }

    void Replace() {}
};
