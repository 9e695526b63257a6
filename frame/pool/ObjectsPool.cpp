/*
 * Hands out instances of templates and takes them back for reuse. Pop, Push and ClearAllCached go
 * through Instance, which finds or makes the pool and sees that the precache has run. Pop takes
 * from the template's stack in mapCache, or instantiates when that is empty; mapPrefabs remembers
 * which template made an instance, and Push uses it to find the stack again. The pool sets only
 * pose, parent and active state on reuse, so other state carries over from the last use.
 */
#include "frame/pool/ObjectsPool.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"

using platform::GameObject;
using platform::Quaternion;
using platform::Template;
using platform::Transform;
using platform::Vector3;

BLOCKYARD_REGISTER(ObjectsPool);

platform::Ref<ObjectsPool>& ObjectsPool::CurrentSlot() {
    return platform::RunState::Get<platform::Ref<ObjectsPool>>();
}

ObjectsPool* ObjectsPool::Instance() {
    if (!CurrentSlot()) {
        if (ObjectsPool* found = platform::Scene::FindObjectOfType<ObjectsPool>()) {
            CurrentSlot() = found;
        } else {
            GameObject* holder = GameObject::Create("[ObjectsPool](Auto created)");
            holder->AddComponent<ObjectsPool>();  // records itself when it wakes
        }
    }
    ObjectsPool* pool = CurrentSlot().Get();
    // A pool found in the scene may not have woken yet, so the precache is also started here; once
    // it has run, Initialize returns at once.
    if (pool) pool->Initialize();
    return pool;
}

bool ObjectsPool::IsExist() {
    return static_cast<bool>(CurrentSlot());
}

void ObjectsPool::Awake() {
    // The pool recorded first keeps the slot; a second one logs, and the static operations do not
    // use it.
    if (CurrentSlot() && CurrentSlot().Get() != this) {
        platform::Log::Error("We has more than one ObjectsPool!");
        return;
    }
    CurrentSlot() = this;
    Initialize();
}

void ObjectsPool::OnDestroy() {
    // A surplus pool must not clear the slot of the one in use.
    if (CurrentSlot().Get() == this) CurrentSlot() = nullptr;
}

void ObjectsPool::Initialize() {
    if (isInitialized) return;
    // Set before the loop, so that a call into the pool from an instance being made here does not
    // start the precache again.
    isInitialized = true;
    for (const PreCacheInfo& info : precache) {
        if (!info.Prefab) {
            platform::Log::Error("ObjectsPool: null prefab in precache!");
            continue;
        }
        // Entries for the same template share one stack: counts of 3 and 2 leave 5 resting
        // instances. A count of 0 or less adds none.
        auto& stack = mapCache[info.Prefab->InstanceId()];
        for (int i = 0; i < info.PreCacheCount; ++i) {
            GameObject* made = platform::Instantiate(info.Prefab);
            if (!made) continue;
            made->SetActive(false);
            stack.emplace_back(made);
            mapPrefabs[made->InstanceId()] = info.Prefab;
        }
    }
}

GameObject* ObjectsPool::Pop(Template* prefab) {
    return Pop(prefab, nullptr, Vector3(0), platform::IdentityRotation());
}

GameObject* ObjectsPool::Pop(Template* prefab, Transform* parent) {
    return Pop(prefab, parent, Vector3(0), platform::IdentityRotation());
}

GameObject* ObjectsPool::Pop(Template* prefab, const Vector3& position, const Quaternion& rotation) {
    return Pop(prefab, nullptr, position, rotation);
}

GameObject* ObjectsPool::Pop(Template* prefab, Transform* parent, const Vector3& position, const Quaternion& rotation) {
    ObjectsPool* pool = Instance();
    return pool ? pool->Take(prefab, parent, position, rotation) : nullptr;
}

GameObject* ObjectsPool::Take(Template* prefab, Transform* parent, const Vector3& position,
                              const Quaternion& rotation) {
    if (!prefab) {
        platform::Log::Error("ObjectsPool: null prefab!");
        return nullptr;
    }
    auto& stack = mapCache[prefab->InstanceId()];
    // A resting instance destroyed by other code is dropped.
    while (!stack.empty() && !stack.back())
        stack.pop_back();

    if (stack.empty()) {
        GameObject* made = nullptr;
        if (parent) {
            made = platform::Instantiate(prefab, parent);
            if (made) {
                made->transform()->SetLocalPosition(position);
                made->transform()->SetLocalRotation(rotation);
            }
        } else {
            made = platform::Instantiate(prefab, position, rotation);
        }
        // Without this entry Give could not tell which template the instance came from and would
        // not stack it.
        if (made) mapPrefabs[made->InstanceId()] = prefab;
        return made;
    }

    GameObject* obj = stack.back().Get();
    stack.pop_back();
    Transform* t = obj->transform();
    t->SetParent(nullptr, true);
    if (parent) t->SetParent(parent, true);
    // The pose is set while the object is still inactive, so its enable hooks see the final place.
    // With no parent, the local pose is the world pose.
    t->SetLocalPosition(position);
    t->SetLocalRotation(rotation);
    obj->SetActive(true);
    return obj;
}

void ObjectsPool::Push(GameObject* obj) {
    if (ObjectsPool* pool = Instance()) pool->Give(obj);
}

void ObjectsPool::Push(GameObject* obj, float delay) {
    if (ObjectsPool* pool = Instance()) pool->StartRoutine(PushLater(platform::Ref<GameObject>(obj), delay));
}

// Holds a Ref, not a raw pointer, because the object may be destroyed during the wait; Give then
// logs a null object.
platform::Routine ObjectsPool::PushLater(platform::Ref<GameObject> obj, float delay) {
    co_await platform::Seconds{delay};
    Push(obj.Get());
}

void ObjectsPool::Give(GameObject* obj) {
    if (!obj) {
        platform::Log::Error("ObjectsPool: null obj to push!");
        return;
    }
    auto known = mapPrefabs.find(obj->InstanceId());
    // An instance whose template is gone counts as unknown too. An unknown object is not stacked,
    // but it is still deactivated and detached below.
    if (known != mapPrefabs.end() && known->second)
        mapCache[known->second->InstanceId()].emplace_back(obj);
    else
        platform::Log::Error("ObjectsPool: Push object what not in pool! ");
    obj->SetActive(false);
    obj->transform()->SetParent(nullptr, true);
}

void ObjectsPool::ClearAllCached() {
    ObjectsPool* pool = Instance();
    if (!pool) return;
    for (auto& [prefabId, stack] : pool->mapCache)
        for (auto& resting : stack) {
            if (!resting) continue;
            // Only resting instances lose their entry and are destroyed. Those in use keep theirs,
            // so a later Push still finds the template and starts a new stack.
            pool->mapPrefabs.erase(resting->InstanceId());
            platform::Destroy(resting.Get());
        }
    pool->mapCache.clear();
}

// Reads the slot directly, so asking never creates a pool. Destroyed instances still on the stack
// are not counted.
int ObjectsPool::CachedCount(const Template* prefab) {
    if (!prefab || !CurrentSlot()) return 0;
    auto it = CurrentSlot()->mapCache.find(prefab->InstanceId());
    if (it == CurrentSlot()->mapCache.end()) return 0;
    int count = 0;
    for (const auto& resting : it->second)
        count += resting ? 1 : 0;
    return count;
}
