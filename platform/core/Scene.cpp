/*
 * Answers look-ups by walking the engine's single list of game objects, so results follow that
 * list's order and Find returns the first match. A scene keeps no list of its own; its roots are
 * picked out by their scene pointer. Empty entries and objects awaiting destruction are passed
 * over.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace platform {

const std::vector<std::unique_ptr<GameObject>>& AllGameObjects() {
    return Engine::Current().Objects();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    // Activity and dormancy are not tested here, unlike in Find, so inactive roots are returned
    // too.
    for (const auto& go : AllGameObjects())
        if (go && go->scene() == this && !go->transform()->parent() && !go->destroyPending_) out.push_back(go.get());
    return out;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) {
    for (const auto& go : AllGameObjects()) {
        if (!go || go->destroyPending_ || go->IsDormant()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (go->Name() == name) return go.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& go : AllGameObjects())
        if (go && !go->destroyPending_ && go->activeInHierarchy() && go->CompareTag(tag)) out.push_back(go.get());
    return out;
}

}  // namespace platform
