#pragma once
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a game object. Hooks run in the engine's frame order:
// Awake (when the object first becomes active) → OnEnable → Start (before the first Update) → FixedUpdate /
// Update / LateUpdate each frame → OnDisable → OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks a class leaves alone mark themselves when first called; the engine skips them after.
    virtual void Update() { idleHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { idleHooks_ |= kLateUpdateHook; }
    virtual void FixedUpdate() { idleHooks_ |= kFixedUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines end when the component is disabled or destroyed. Starting one on an inactive component is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Engine state.
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable ran without OnDisable after it
    bool destroyPending_ = false;
    int liveIndex_ = -1;
    static constexpr uint8_t kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4, kFrameHooks = 7;
    uint8_t idleHooks_ = 0;
    int routineCount_ = 0;
    GameObject* gameObject_ = nullptr;
    virtual bool IsTransform() const { return false; }

private:
    bool enabled_ = true;
};

}  // namespace platform
