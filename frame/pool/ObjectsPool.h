#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The scene's pool of reusable objects: for each object template, a stack of resting (inactive, top-level)
// instances made from it. Reached through the static operations; found or created on first use.
class ObjectsPool : public platform::Component {
public:
    struct PreCacheInfo {
        platform::Template* Prefab = nullptr;
        int PreCacheCount = 0;

        template <class V>
        void Fields(V& v) {
            v("Prefab", Prefab);
            v("PreCacheCount", PreCacheCount);
        }
    };

    std::vector<PreCacheInfo> precache;

    template <class V>
    void Fields(V& v) {
        v("precache", precache);
    }

    static ObjectsPool* Instance();
    static bool IsExist();

    // Each instance comes out active, its enable hooks already run. Without a parent the pose is a world pose,
    // with one it is local to it.
    static platform::GameObject* Pop(platform::Template* prefab);
    static platform::GameObject* Pop(platform::Template* prefab, platform::Transform* parent);
    static platform::GameObject* Pop(platform::Template* prefab, const platform::Vector3& position,
                                     const platform::Quaternion& rotation);
    static platform::GameObject* Pop(platform::Template* prefab, platform::Transform* parent,
                                     const platform::Vector3& position, const platform::Quaternion& rotation);
    static void Push(platform::GameObject* obj);
    // Gives the object back after the delay in scaled game time.
    static void Push(platform::GameObject* obj, float delay);
    static void ClearAllCached();

    // Resting instances of a template, for tests and diagnostics.
    static int CachedCount(const platform::Template* prefab);

    void Awake() override;
    void OnDestroy() override;

private:
    // This run's pool.
    static platform::Ref<ObjectsPool>& CurrentSlot();

    void Initialize();
    platform::GameObject* Take(platform::Template* prefab, platform::Transform* parent,
                               const platform::Vector3& position, const platform::Quaternion& rotation);
    void Give(platform::GameObject* obj);
    static platform::Routine PushLater(platform::Ref<platform::GameObject> obj, float delay);

    // Keys are instance ids: never reused, unlike addresses.
    std::unordered_map<uint64_t, std::vector<platform::Ref<platform::GameObject>>> mapCache;
    std::unordered_map<uint64_t, platform::Ref<platform::Template>> mapPrefabs;
    bool isInitialized = false;
};
