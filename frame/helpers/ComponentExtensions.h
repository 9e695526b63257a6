#pragma once
#include "platform/core/GameObject.h"

#include <string_view>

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

    // The object's component of the registered type of that name, added when missing, so a lower folder can put
    // a higher folder's component on its object. Nothing for a missing object or a name that is no registered
    // component.
    static platform::Component* AddComponentByName(platform::GameObject* object, std::string_view typeName);
};
