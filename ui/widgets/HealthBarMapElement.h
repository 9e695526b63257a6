#pragma once
#include "platform/core/Resources.h"
#include "ui/widgets/HealthBarOptions.h"

// A health bar template for one kind of bar.
struct HealthBarMapElement {
    ::HealthBarType HealthBarType = ::HealthBarType::Default;
    platform::Template* Prefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("HealthBarType", HealthBarType);
        v("Prefab", Prefab);
    }
};
