/*
 * Gives a thing a pose, a parent and an outline of its own, apart from the pooled object that
 * shows it. The stored local pose is what counts: setters write it first and then move the visual
 * if there is one, so a thing without a visual can still be placed and moved. UpdateVisual swaps
 * the visual when the state changes and puts pose, scale and outline onto the new one. Destroy
 * runs once and hands the visual back to the pool, at once or after a delay.
 */
#include "economy/things/Thing.h"

#include "economy/things/Outline.h"
#include "economy/things/ThingConfig.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"

#include <limits>

using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr float PUNCH = 0.2f;
constexpr float PUNCH_TIME = 1;
constexpr int PUNCH_VIBRATO = 4;
constexpr float PUNCH_ELASTICITY = 1;
constexpr float CREATION_SCALE_TIME = 0.15f;

}  // namespace

Thing::Thing(ThingConfig* config, const Vector3& position, const Quaternion& rotation, const Vector3& scale,
             ::ThingState state)
    : thingState(state), localScale(scale), localPosition(position), localRotation(rotation), config(config) {
    UpdateVisual();
}

::ThingType* Thing::ThingType() const {
    return config ? config->ThingType : nullptr;
}

void Thing::SetThingState(::ThingState state) {
    // Setting the same state again keeps the present visual instead of returning it and popping
    // another.
    if (state == thingState) return;
    thingState = state;
    UpdateVisual();
}

void Thing::SetOutlineReference(Outline* reference) {
    outlineReference = reference;
    UpdateOutline();
}

void Thing::UpdateVisual() {
    // The old visual goes back first, so a thing whose config has no prefab ends up with none.
    ReleaseVisual();
    if (!config) return;
    // Each state falls back on the other state's prefab when its own is missing.
    platform::Template* prefab =
        thingState == ::ThingState::Dropped
            ? (config->DroppedVisualObjectPrefab ? config->DroppedVisualObjectPrefab : config->DynamicVisualPrefab)
            : (config->DynamicVisualPrefab ? config->DynamicVisualPrefab : config->DroppedVisualObjectPrefab);
    if (!prefab) return;
    // Placed by the stored local pose under the parent, so that the visual sits where the thing is.
    GameObject* visual = ObjectsPool::Pop(prefab, parent.Get(), localPosition, localRotation);
    if (!visual) return;
    // A tween still running on the pooled object would overwrite the scale set next.
    Tweens::Kill(visual, false);
    visual->transform()->SetLocalScale(localScale);
    currentVisualObject = visual;
    // The outline sits on the visual and not on the thing, so each new visual needs it applied
    // again.
    UpdateOutline();
}

void Thing::ReleaseVisual() {
    GameObject* visual = currentVisualObject.Get();
    if (!visual) return;
    // Taken off before the push, so the pooled object does not carry this thing's outline to its
    // next user.
    DestroyOutlineComponent();
    ObjectsPool::Push(visual);
    currentVisualObject = nullptr;
}

void Thing::UpdateOutline() {
    Outline* reference = outlineReference.Get();
    if (!reference) {
        DestroyOutlineComponent();
        return;
    }
    GameObject* visual = currentVisualObject.Get();
    if (visual && !outlineComponent) {
        // An outline already on the visual is taken over, which avoids two of them on one object.
        Outline* existing = visual->GetComponent<Outline>();
        outlineComponent = existing ? existing : visual->AddComponent<Outline>();
    }
    if (Outline* component = outlineComponent.Get()) component->SetParamsFrom(reference);
}

// At once: the visual may go back to the pool and be handed to another thing in this same frame.
void Thing::DestroyOutlineComponent() {
    if (Outline* component = outlineComponent.Get()) platform::DestroyImmediate(component);
    outlineComponent = nullptr;
}

// The thing's own world rotation is local × parent (local on the left), the order in which holders compute their
// slots and flights their end rotation; the visual still hangs under the engine's parent × local. The two agree
// for the turns about the vertical axis that owners make, and keeping the stored order keeps every stored local
// pose what its holder expects.
Vector3 Thing::Position() const {
    Transform* p = parent.Get();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Thing::SetPosition(const Vector3& position) {
    Transform* p = parent.Get();
    localPosition = p ? p->InverseTransformPoint(position) : position;
    if (GameObject* visual = currentVisualObject.Get()) visual->transform()->SetPosition(position);
}

Quaternion Thing::Rotation() const {
    Transform* p = parent.Get();
    return p ? localRotation * p->rotation() : localRotation;
}

void Thing::SetRotation(const Quaternion& rotation) {
    Transform* p = parent.Get();
    // Undoes the product in Rotation(): (rotation × inverse parent) × parent gives rotation back.
    // With the parent turned 30 degrees about the vertical axis and a wanted 90, the stored local
    // turn is 60.
    localRotation = p ? rotation * glm::inverse(p->rotation()) : rotation;
    if (GameObject* visual = currentVisualObject.Get()) visual->transform()->SetRotation(rotation);
}

void Thing::SetParent(Transform* newParent) {
    if (newParent == parent.Get()) return;
    // The world pose must be read under the old parent, before the parent is replaced; the setters
    // below then express it under the new one. A thing at x = 5 moved under an unturned, unscaled
    // parent at x = 2 gets the local x = 3 and stays where it was.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    parent = newParent;
    if (GameObject* visual = currentVisualObject.Get()) visual->transform()->SetParent(newParent, true);
    SetPosition(position);
    SetRotation(rotation);
}

void Thing::SetLocalPosition(const Vector3& position) {
    localPosition = position;
    if (GameObject* visual = currentVisualObject.Get()) visual->transform()->SetLocalPosition(position);
}

void Thing::SetLocalRotation(const Quaternion& rotation) {
    localRotation = rotation;
    if (GameObject* visual = currentVisualObject.Get()) visual->transform()->SetLocalRotation(rotation);
}

void Thing::SetLocalScale(const Vector3& scale) {
    localScale = scale;
    if (GameObject* visual = currentVisualObject.Get()) visual->transform()->SetLocalScale(scale);
}

void Thing::Destroy(float delay) {
    if (isDestroyed) return;
    // Set before the callback, so a Destroy called from within it returns at once.
    isDestroyed = true;
    ActionExtensions::SafeInvoke(OnBeforeDestroy, this);
    outlineReference = nullptr;
    UpdateOutline();
    GameObject* visual = currentVisualObject.Get();
    if (!visual) return;
    // A delay of zero or less returns the visual now, while 0.5 keeps it in place for half a
    // second. During the wait the thing still refers to it.
    if (delay > std::numeric_limits<float>::denorm_min()) {
        // The routine gets a weak reference, so waiting does not keep the thing alive, and the
        // visual goes back even when the thing is gone by then.
        platform::Routines::Start(ReturnVisualLater(weak_from_this(), visual, delay));
    } else {
        ObjectsPool::Push(visual);
        currentVisualObject = nullptr;
    }
}

void Thing::PlayPunchTween() {
    GameObject* visual = currentVisualObject.Get();
    if (!visual) return;
    Tweens::Kill(visual, true);
    // A stopped tween may leave the scale halfway; starting from localScale keeps repeated punches
    // from adding up.
    visual->transform()->SetLocalScale(localScale);
    Tweens::PunchScale(visual->transform(), Vector3(PUNCH), PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY);
}

void Thing::PlayCreationTween() {
    GameObject* visual = currentVisualObject.Get();
    if (!visual) return;
    Tweens::Kill(visual, true);
    Transform* t = visual->transform();
    t->SetLocalScale(Vector3(0));
    platform::Sequence sequence = Tweens::NewSequence();
    sequence.SetTarget(t);
    // Grows from zero to the stored scale in 0.15 s and then punches for 1 s, 1.15 s in all.
    sequence.Append(Tweens::ScaleTo(t, localScale, CREATION_SCALE_TIME));
    sequence.Append(Tweens::PunchScale(t, Vector3(PUNCH), PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY));
}

// The thing forgets its visual when it goes back, so it never moves one that the pool has handed on.
platform::Routine Thing::ReturnVisualLater(std::weak_ptr<Thing> owner, platform::Ref<GameObject> visual, float delay) {
    co_await platform::Seconds{delay};
    // The comparison leaves a newer visual alone, should the thing have received one during the
    // wait.
    if (auto thing = owner.lock(); thing && thing->currentVisualObject == visual) thing->currentVisualObject = nullptr;
    if (GameObject* go = visual.Get()) ObjectsPool::Push(go);
}

bool Thing::IsEqualThing(const Thing* other) const {
    // Equality goes by ThingType and not by config, so two configs that share a type count as
    // equal.
    return other && other->ThingType() == ThingType();
}

bool Thing::IsEqualThing(const ThingConfig* otherConfig) const {
    // A null config equals nothing, not even a thing that has no type.
    return otherConfig && otherConfig->ThingType == ThingType();
}
