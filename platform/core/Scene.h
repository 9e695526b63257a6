#pragma once
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

namespace platform {

class Engine;

// A loaded scene: a name and the objects that belong to it. The persistent scene holds the objects kept across
// scene loads. Look-ups search every loaded scene.
class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // First object with the name in any loaded scene (active objects only unless asked).
    static GameObject* Find(std::string_view name, bool includeInactive = false);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool loaded_ = false;

private:
    std::string name_;
    int handle_;
};

// Every live game object of the engine, in creation order.
const std::vector<std::unique_ptr<GameObject>>& AllGameObjects();

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) {
    for (const auto& go : AllGameObjects()) {
        if (!go || go->destroyPending_ || go->IsDormant()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (const auto& go : AllGameObjects()) {
        if (!go || go->destroyPending_ || go->IsDormant()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

}  // namespace platform
