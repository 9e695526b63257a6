#pragma once
#include "platform/core/Engine.h"

#include <algorithm>
#include <vector>

class SceneObjectExtensions {
public:
    // Every component of type T in all loaded scenes, inactive objects included: scenes in load order (the scene
    // of objects kept across loads last), top-level objects in order, each searched depth-first.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        std::vector<T*> out;
        for (platform::Scene* scene : LoadedScenes())
            for (platform::GameObject* root : scene->GetRootGameObjects())
                if (!root->IsDormant()) root->CollectInChildren(out, true);
        return out;
    }

    static std::vector<platform::Scene*> LoadedScenes() {
        std::vector<platform::Scene*> scenes;
        for (const auto& go : platform::AllGameObjects()) {
            platform::Scene* scene = go ? go->scene() : nullptr;
            if (scene && scene->isLoaded() && std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
                scenes.push_back(scene);
        }
        // Scene handles grow with each load; the kept-objects scene has handle 0 and goes last.
        std::stable_sort(scenes.begin(), scenes.end(), [](platform::Scene* a, platform::Scene* b) {
            auto key = [](platform::Scene* s) { return s->handle() == 0 ? INT_MAX : s->handle(); };
            return key(a) < key(b);
        });
        return scenes;
    }
};
