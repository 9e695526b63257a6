#pragma once
#include "economy/things/ThingState.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <memory>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class Outline;
class Thing;
class ThingConfig;
class ThingType;

using ThingPtr = std::shared_ptr<Thing>;

// One resource item of the world. Not a scene object: it owns at most one visual taken from the object pool and
// keeps it on its own pose. The stored local pose is the truth; with no parent it is the world pose.
class Thing : public std::enable_shared_from_this<Thing> {
public:
    // Made through ThingConfig::CrateOne; takes its visual at once.
    Thing(ThingConfig* config, const platform::Vector3& position, const platform::Quaternion& rotation,
          const platform::Vector3& scale, ::ThingState state);
    Thing(const Thing&) = delete;
    Thing& operator=(const Thing&) = delete;

    ThingConfig* Config() const { return config; }
    ::ThingType* ThingType() const;
    bool IsDestroyed() const { return isDestroyed; }

    ::ThingState ThingState() const { return thingState; }
    // A different state rebuilds the visual; the same state does nothing.
    void SetThingState(::ThingState state);

    Outline* OutlineReference() const { return outlineReference.Get(); }
    void SetOutlineReference(Outline* reference);
    Outline* OutlineComponent() const { return outlineComponent.Get(); }

    platform::Transform* Parent() const { return parent.Get(); }
    // Keeps the thing where it is in the world and recomputes its local pose against the new parent.
    void SetParent(platform::Transform* newParent);

    // World pose.
    platform::Vector3 Position() const;
    void SetPosition(const platform::Vector3& position);
    platform::Quaternion Rotation() const;
    void SetRotation(const platform::Quaternion& rotation);

    // Stored local pose, applied at once to the visual.
    platform::Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const platform::Vector3& position);
    platform::Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const platform::Quaternion& rotation);
    platform::Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const platform::Vector3& scale);

    platform::GameObject* CurrentVisualObject() const { return currentVisualObject.Get(); }

    // Marks the thing destroyed and gives its visual back to the pool, after delay seconds when positive.
    // A second call does nothing.
    void Destroy(float delay = 0);

    void PlayPunchTween();
    void PlayCreationTween();

    // Same family as the other thing or kind; false for null.
    bool IsEqualThing(const Thing* other) const;
    bool IsEqualThing(const ThingConfig* otherConfig) const;

    // Drops the current visual and takes the one of the current state.
    void UpdateVisual();
    void UpdateOutline();

    platform::Event<Thing*> OnBeforeDestroy;

private:
    static platform::Routine ReturnVisualLater(std::weak_ptr<Thing> owner, platform::Ref<platform::GameObject> visual,
                                               float delay);
    void ReleaseVisual();
    void DestroyOutlineComponent();

    ::ThingState thingState;
    platform::Ref<platform::GameObject> currentVisualObject;
    platform::Ref<Outline> outlineReference;
    platform::Ref<Outline> outlineComponent;
    bool isDestroyed = false;
    platform::Ref<platform::Transform> parent;
    platform::Vector3 localScale{1, 1, 1};
    platform::Vector3 localPosition{0, 0, 0};
    platform::Quaternion localRotation{1, 0, 0, 0};
    ThingConfig* config;
};
