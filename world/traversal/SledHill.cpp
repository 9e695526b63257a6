/*
 * Runs each ride as a chain of steps: a trigger entry starts Prepare, and the end of each move
 * tween starts the next step, through Progress and Ending to CompleteAll. What is known of a rider
 * lives in currentStates under his transform; the entry stays after the ride with state NoN and is
 * used again. Each way keeps one waiting sled, which Progress takes and replaces at once. Both
 * ways share the same code, told apart by the address of their Way.
 */
#include "world/traversal/SledHill.h"

#include "economy/constructions/IBuildableConstruction.h"
#include "frame/Game.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/IUnit.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/buildings/Building.h"

#include <algorithm>

BLOCKYARD_REGISTER(SledHill);

using platform::Transform;
using platform::Tweens;
using platform::Vector3;

namespace {
// Upper limits in seconds: for a sled growing to full size, and for a rider turning to face down
// or up the way.
constexpr float SLIDE_GROW_MAX = 0.2f;
constexpr float TURN_MAX = 0.2f;

void SetSit(Transform* unit, bool value) {
    if (auto* animator = unit->gameObject()->GetComponent<CharacterAnimatorController>()) animator->SetSit(value);
}
}  // namespace

// A unit in the zone the down way leads to is at the far end already, so it gets the start of the
// up way; any other zone gets the start of the down way.
Transform* SledHill::GetClosestAnchor(LandscapeZoneConfig* config) const {
    return config == down.exitZone ? up.start.Get() : down.start.Get();
}

// A unit that never rode and one whose ride is over both give NoN. The lookup uses find, so asking
// adds no entry.
SledHill::State SledHill::StateOf(const Transform* unit) const {
    auto it = currentStates.find(unit);
    return it != currentStates.end() ? it->second.state : State::NoN;
}

void SledHill::Awake() {
    if (down.trigger)
        downEnter_ =
            down.trigger->OnEnter.Subscribe([this](OnTriggerObserver*, platform::Collider* c) { OnEnter(down, c); });
    if (up.trigger)
        upEnter_ = up.trigger->OnEnter.Subscribe([this](OnTriggerObserver*, platform::Collider* c) { OnEnter(up, c); });
}

// A hill outside any building, or in a finished one, gets its sleds at once; otherwise they wait
// for OnBuilt. The triggers are subscribed in Awake and do not depend on this.
void SledHill::Start() {
    auto* building = GetComponentInParent<Building>(true);
    if (!building || building->IsBuilt()) {
        Init();
        return;
    }
    if (IBuildableConstruction* construction = building->BuildableConstruction())
        built_ = construction->OnBuilt().Subscribe([this] { Init(); });
}

void SledHill::Init() {
    // Only the first call counts, whether it comes from Start, from OnBuilt or from outside.
    if (isInited) return;
    isInited = true;
    // A rider who came before the hill was built has had a sled made for him already.
    if (!toDownSlide) CreateSlide(down);
    if (!toUpSlide) CreateSlide(up);
}

void SledHill::CreateSlide(Way& way) {
    platform::Ref<Transform>& waiting = WaitingOf(way);
    // Cleared first, so that a missing start or an empty answer from the pool leaves no sled
    // waiting instead of the one already taken.
    waiting = nullptr;
    if (!way.start) return;
    platform::GameObject* go = ObjectsPool::Pop(slidePrefab, transform());
    if (!go) return;
    Transform* slide = go->transform();
    waiting = slide;
    slide->SetLocalScale(Vector3(0));
    slide->SetPositionAndRotation(way.start->position(), way.start->rotation());
    const float t = std::min(way.prepareDuration, SLIDE_GROW_MAX);
    // A sled from the pool may still carry old tweens, so they are dropped before it grows. It
    // waits t and then grows for t: a prepareDuration of 0.5 gives t = 0.2 and full size after 0.4
    // s, while 0.1 gives t = 0.1 and full size after 0.2 s.
    Tweens::Kill(slide);
    Tweens::ScaleTo(slide, 1, t).SetDelay(t);
}

void SledHill::OnEnter(Way& way, platform::Collider* other) {
    if (!other || !isActiveAndEnabled()) return;
    platform::GameObject* go = other->gameObject();
    auto* unit = go->GetComponent<IUnit>();
    auto* states = go->GetComponent<UnitMovementStatesController>();
    // All three points are demanded here because the later steps use them without checking.
    if (!unit || !states || !states->AllowSledHill() || !way.start || !way.end || !way.finish) return;
    // A sled is made on the spot for a rider who comes before the hill is built.
    if (!WaitingOf(way)) CreateSlide(way);
    // Makes the entry on a unit's first ride and finds it again on later ones. Entries of a
    // std::map stay in place when others are added, so the reference holds while Prepare runs.
    Ride& ride = currentStates[go->transform()];
    ride.unit = go->transform();
    ride.movement = unit->PlayerMovement();
    Prepare(way, ride);
}

template <class F>
std::function<void()> SledHill::Later(const Transform* unit, F step) {
    // Wraps a step for a tween's end. The raw unit pointer serves only as a key and is never
    // followed; the Ref in the found entry tells whether the unit still exists. If the hill, the
    // entry or the unit is gone, the step is dropped and the chain stops.
    platform::Ref<SledHill> self(this);
    return [self, unit, step] {
        if (!self) return;
        auto it = self->currentStates.find(unit);
        if (it != self->currentStates.end() && it->second.unit) step(*self, it->second);
    };
}

void SledHill::Prepare(Way& way, Ride& ride) {
    ride.state = IsDown(way) ? State::ToDownPrepare : State::ToUpPrepare;
    // The hold is set in the hill's name, and CompleteAll must lift it with the same key.
    if (ride.movement) ride.movement->DisableUpdates.SetValue(true, this);
    Transform* unit = ride.unit.Get();
    Tweens::Kill(unit);
    Tweens::RotateTo(unit, way.start->rotation(), way.prepareDuration);
    // The way is captured by reference, which works because it is the hill's own down or up member
    // and Later checks the hill before running the step.
    Tweens::MoveTo(unit, way.start->position(), way.prepareDuration)
        .OnComplete(Later(unit, [&way](SledHill& hill, Ride& r) { hill.Progress(way, r); }));
}

void SledHill::Progress(Way& way, Ride& ride) {
    // The waiting sled must be taken before CreateSlide, which overwrites the same reference. It
    // may be null, and then the unit rides without one.
    ride.slide = WaitingOf(way);
    CreateSlide(way);
    ride.state = IsDown(way) ? State::ToDownProgress : State::ToUpProgress;
    Transform* unit = ride.unit.Get();
    SetSit(unit, true);
    if (rideSound && unit->gameObject()->GetComponent<UserUnit>())
        if (SoundEventReceiver* sounds = Game::GlobalSoundEventReceiver()) sounds->Play(rideSound);
    Tweens::Kill(unit);
    Tweens::MoveTo(unit, way.end->position(), way.progressDuration)
        .SetEase(way.curve)
        .OnComplete(Later(unit, [&way](SledHill& hill, Ride& r) { hill.Ending(way, r); }));
    // Start and end at the same point give no direction to look along, so the turn is left out.
    // Otherwise it takes 0.2 s at most: a progressDuration of 1 turns in 0.2 s, one of 0.1 in 0.1
    // s.
    const Vector3 along = way.end->position() - way.start->position();
    if (glm::length(along) > 0)
        Tweens::RotateTo(unit, platform::LookRotation(along), std::min(way.progressDuration, TURN_MAX));
    // Must come after the state is set: SyncSlide ends at once for a unit that is not in a
    // Progress state.
    StartRoutine(SyncSlide(unit));
}

platform::Routine SledHill::SyncSlide(const Transform* unit) {
    // Looks the ride up afresh on every pass, since between two frames the unit may have gone or
    // the ride moved on to Ending.
    auto riding = [this, unit](Ride*& ride) {
        auto it = currentStates.find(unit);
        ride = it != currentStates.end() ? &it->second : nullptr;
        return ride && ride->unit && (ride->state == State::ToDownProgress || ride->state == State::ToUpProgress);
    };
    Ride* ride = nullptr;
    if (!riding(ride)) co_return;
    if (ride->slide) {
        // The sled may still be growing. Made as the rider enters with a prepareDuration of 0.3,
        // it would reach full size after 0.4 s, 0.1 s into the ride, so the growth is cut short
        // and the size set.
        Tweens::Kill(ride->slide.Get());
        ride->slide->SetLocalScale(Vector3(1));
    }
    while (riding(ride)) {
        // The sled is not parented to the rider; it copies his place and rotation each frame until
        // the state leaves Progress.
        if (ride->slide) ride->slide->SetPositionAndRotation(ride->unit->position(), ride->unit->rotation());
        co_await platform::NextFrame{};
    }
}

void SledHill::Ending(Way& way, Ride& ride) {
    // Leaving the Progress state also stops SyncSlide, so the sled no longer follows the unit and
    // can play its own tweens below.
    ride.state = IsDown(way) ? State::ToDownEnding : State::ToUpEnding;
    Transform* unit = ride.unit.Get();
    SetSit(unit, false);
    Tweens::Kill(unit);
    Tweens::MoveTo(unit, way.finish->position(), way.endingDuration)
        .OnComplete(Later(unit, [](SledHill& hill, Ride& r) { hill.CompleteAll(r); }));
    Vector3 ahead = way.finish->forward();
    // Only the level part of the direction counts, so the unit stays upright. A finish pointing
    // straight up or down leaves nothing to face, and the turn is skipped.
    ahead.y = 0;
    if (glm::length(ahead) > 0) Tweens::RotateTo(unit, platform::LookRotation(ahead), way.endingDuration);
    if (Transform* slide = ride.slide.Get()) {
        Tweens::Kill(slide);
        platform::Ref<Transform> used(slide);
        // The sled turns, shrinks and goes back to the pool a little before the unit arrives: with
        // an endingDuration of 0.4 that is 0.132 + 0.264 = 0.396 s. The callback holds its own
        // Ref, because the ride lets go of the sled right away.
        Tweens::NewSequence()
            .Append(Tweens::RotateTo(slide, way.end->rotation(), 0.33f * way.endingDuration))
            .Append(Tweens::ScaleTo(slide, 0, 0.66f * way.endingDuration))
            .AppendCallback([used] {
                if (used) ObjectsPool::Push(used->gameObject());
            });
        ride.slide = nullptr;
    }
    // The zone changes as the step off begins, not when it ends. A way without an exit zone uses
    // the zone of the object the hill belongs to.
    if (auto* zone = unit->gameObject()->GetComponent<LandscapeZoneObjectBase>()) {
        LandscapeZoneConfig* exit = way.exitZone;
        if (!exit)
            if (auto* own = GetComponentInParent<LandscapeZoneObjectBase>(true)) exit = own->CurrentLandscapeZone();
        zone->SetCurrentLandscapeZone(exit);
    }
}

// Reached from the last tween and from OnDisable, both of which have checked that the unit exists.
// The tweens moved the transform while the movement was held, so once the hold is lifted the
// movement is told of the place reached.
void SledHill::CompleteAll(Ride& ride) {
    ride.state = State::NoN;
    Tweens::Kill(ride.unit.Get());
    if (ride.movement) {
        ride.movement->DisableUpdates.SetValue(false, this);
        ride.movement->TeleportTo(ride.unit->position());
    }
}

// A hill switched off mid-ride (the level ends, the building goes) lets its riders go where they are.
void SledHill::OnDisable() {
    // Finished rides stay in the map and are skipped. The sit pose is ended here because a ride
    // cut short in Progress never reaches Ending, which otherwise does it.
    for (auto& [key, ride] : currentStates) {
        if (ride.state == State::NoN || !ride.unit) continue;
        SetSit(ride.unit.Get(), false);
        CompleteAll(ride);
    }
}
