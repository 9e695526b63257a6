#pragma once
#include "platform/core/GameObject.h"

class EngineExtensions {
public:
    // The object's component of type T, added when it has none; nothing for a missing object.
    template <class T>
    static T* GetOrAddComponent(platform::GameObject* gameObject) {
        if (!gameObject) return nullptr;
        if (T* existing = gameObject->GetComponent<T>()) return existing;
        return gameObject->AddComponent<T>();
    }
};
