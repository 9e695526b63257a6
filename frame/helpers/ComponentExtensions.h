#pragma once
#include "platform/core/GameObject.h"

class ComponentExtensions {
public:
    // The destination's component of the source's exact type (added when missing) with the source's authored
    // fields and enabled state copied; references keep pointing at the source's targets. Nothing for a missing
    // object or a type the registry does not know (logged).
    template <class T>
    static T* CopyComponentFrom(platform::GameObject* destination, T* source) {
        return dynamic_cast<T*>(CopyComponent(destination, source));
    }

    static platform::Component* CopyComponent(platform::GameObject* destination, platform::Component* source);
};
