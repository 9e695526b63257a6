#pragma once
#include "platform/core/Component.h"

// Hosts the vibration controller's delay routine on "[VibroBehaviour]".
class SmartVibroHelper : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}
};
