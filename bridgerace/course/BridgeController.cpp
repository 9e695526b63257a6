/*
 * Lets racers build a bridge step by step and gives each a wall that stops only that racer where
 * its usable steps end. Entering the trigger starts one routine per racer, which each frame may
 * place a single thing from the backpack and moves the wall when needed. Positions and steps are
 * linked by a line from startPoint to endPoint, with index 0 at the start and targetCount - 1 at
 * the end. Leaving the trigger stops the routine and, at the far end, closes the bridge for that
 * racer for good.
 */
#include "bridgerace/course/BridgeController.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingPile.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/OnTriggerObserver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

BLOCKYARD_REGISTER(BridgeController);

using platform::Vector3;

namespace {
const ThingConfig* OwnKind(const BackPackController* backpack) {
    const auto& kinds = backpack->EstimatedThings();
    return kinds.empty() ? nullptr : kinds.front();
}
platform::Collider* BodyOf(BackPackController* backpack) {
    return backpack->GetComponent<platform::CharacterController>();
}
}  // namespace

void BridgeController::Awake() {
    positionManager = InGameContext::Find<ThingsPositionManager>();
    if (!trigger) return;
    platform::GameObject* go = trigger->gameObject();
    auto* observer = go->GetComponent<OnTriggerObserver>();
    if (!observer) observer = go->AddComponent<OnTriggerObserver>();
    enter_ = observer->OnEnter.Subscribe([this](OnTriggerObserver*, platform::Collider* c) { OnEnter(c); });
    exit_ = observer->OnExit.Subscribe([this](OnTriggerObserver*, platform::Collider* c) { OnExit(c); });
    // CharacterStunController counts triggers with this tag to keep racers on a bridge from being
    // knocked over.
    go->SetTag(BRIDGE_TAG);
}

// Projects the point onto the bridge line and scales it to steps: with a targetCount of 11, the
// midpoint gives 5. The result is not clamped, so it is negative before the start, which callers
// use to tell that a racer has yet to arrive.
float BridgeController::GetLineIndex(const Vector3& forPos) const {
    if (!startPoint || !endPoint) return 0;
    const Vector3 d = endPoint->position() - startPoint->position();
    const float squared = glm::dot(d, d);
    if (squared < std::numeric_limits<float>::min()) return 0;
    // Keeps the divisor in GetLinePosition and the scale here at 1 or more, even for a bridge of a
    // single step.
    const int n = std::max(targetCount - 1, 1);
    return glm::dot(forPos - startPoint->position(), d) / squared * static_cast<float>(n);
}

// The inverse of GetLineIndex. An index beyond the last step extends the line, so targetCount lies
// one step past the end.
Vector3 BridgeController::GetLinePosition(int forIndex) const {
    if (!startPoint || !endPoint) return transform()->position();
    const int n = std::max(targetCount - 1, 1);
    const Vector3 d = endPoint->position() - startPoint->position();
    return startPoint->position() + d * (static_cast<float>(forIndex) / static_cast<float>(n));
}

int BridgeController::GetStepIndex(const Vector3& forPos) const {
    return static_cast<int>(std::nearbyint(GetLineIndex(forPos)));  // halves go to the even neighbour
}

void BridgeController::AddUnit(BackPackController* unitBackpack) {
    if (!unitBackpack || walls.contains(unitBackpack)) return;
    UnitData data;
    if (wallPrefab) {
        platform::GameObject* wall = platform::Instantiate(wallPrefab, transform());
        Vector3 along = startPoint && endPoint ? endPoint->position() - startPoint->position() : Vector3(0, 0, 1);
        // Flattened so that the wall stands upright on a sloping bridge; a vertical line would
        // leave no direction, hence the fallback below.
        along.y = 0;
        if (glm::dot(along, along) < 1e-10f) along = Vector3(0, 0, 1);
        wall->transform()->SetPositionAndRotation(GetLinePosition(0), platform::LookRotation(glm::normalize(along)));
        data.WallCollider = wall->GetComponentInChildren<platform::Collider>(true);
    } else {
        platform::Log::Error("BridgeController {0}: no wall template", gameObject()->Name());
    }
    platform::Collider* body = BodyOf(unitBackpack);
    // Pairs the newcomer with every racer already known, in both directions, so that nobody is
    // held up by another's wall.
    for (auto& [other, otherData] : walls) {
        platform::Collider* otherBody = BodyOf(other);
        if (body && otherData.WallCollider) platform::Physics::IgnoreCollision(body, otherData.WallCollider.Get());
        if (otherBody && data.WallCollider) platform::Physics::IgnoreCollision(otherBody, data.WallCollider.Get());
    }
    if (body && data.WallCollider) platform::Physics::IgnoreCollision(body, data.WallCollider.Get(), false);
    // Registered even when no wall could be made, so closing the bridge still works without one.
    walls.emplace(unitBackpack, data);
}

void BridgeController::CloseFor(BackPackController* unitBackpack) {
    if (!unitBackpack) return;
    // Makes sure that an entry exists, so the lookup that follows cannot throw for a racer that
    // never came near.
    AddUnit(unitBackpack);
    UnitData& data = walls.at(unitBackpack);
    if (data.Closed) return;
    // Nothing here clears this flag: ReposeWall leaves the wall at the last step from now on, and
    // OnEnter starts no more routines. The event therefore fires once per racer.
    data.Closed = true;
    if (data.WallCollider) {
        data.WallCollider->transform()->SetPosition(GetLinePosition(targetCount - 1));
        data.WallCollider->gameObject()->SetActive(true);
    }
    ActionExtensions::SafeInvoke(OnClosedFor, this, unitBackpack);
}

bool BridgeController::IsClosedFor(BackPackController* unitBackpack) const {
    auto it = walls.find(unitBackpack);
    return it != walls.end() && it->second.Closed;
}

platform::Collider* BridgeController::WallOf(BackPackController* unitBackpack) const {
    auto it = walls.find(unitBackpack);
    return it == walls.end() ? nullptr : it->second.WallCollider.Get();
}

int BridgeController::GetThingsCount(const ThingConfig* config) const {
    return static_cast<int>(std::count_if(currentThings.begin(), currentThings.end(),
                                          [config](const ThingPtr& t) { return t && t->Config() == config; }));
}

// Looks at the length and the last step only, so foreign steps further back do not matter.
// FullyCompletedForSomeone is the stricter test, as it wants every step to be of one kind.
bool BridgeController::FinishedForConfig(const ThingConfig* config) const {
    return TotalThingsCount() >= targetCount && currentThings.back() && currentThings.back()->Config() == config;
}

bool BridgeController::FullyCompletedForSomeone() const {
    if (TotalThingsCount() < targetCount || currentThings.empty() || !currentThings.front()) return false;
    const ThingConfig* kind = currentThings.front()->Config();
    return std::all_of(currentThings.begin(), currentThings.end(),
                       [kind](const ThingPtr& t) { return t && t->Config() == kind; });
}

// Puts the wall one step past the unbroken run of the racer's own steps that starts where it
// stands. At step 3 with its own kind on 3, 4 and 5 the wall goes to 6; if step 3 is foreign, it
// goes to 4.
void BridgeController::ReposeWall(BackPackController* unitBackpack) {
    if (!unitBackpack) return;
    AddUnit(unitBackpack);
    UnitData& data = walls.at(unitBackpack);
    if (data.Closed) return;
    const Vector3 at = unitBackpack->transform()->position();
    int f = GetStepIndex(at);
    const ThingConfig* own = OwnKind(unitBackpack);
    for (int k = std::max(f, 0); own && k < TotalThingsCount() && currentThings[k] && currentThings[k]->Config() == own;
         ++k)
        f = k;
    int w = f + 1;
    if (!data.WallCollider) return;
    platform::Transform* wall = data.WallCollider->transform();
    if (w < GetStepIndex(wall->position())) {
        // Applies only when the wall would come nearer. At line index 3.4 with w at 4, the sum 4.9
        // rounds to 5, so on a bridge of at least 5 steps the wall stops 1.6 steps ahead and not
        // 0.6. The clamp keeps this allowance from reaching past the placed steps.
        const int h = std::clamp(static_cast<int>(std::nearbyint(GetLineIndex(at) + 1.5f)), 0, TotalThingsCount());
        w = std::max(w, h);
    }
    wall->SetPosition(GetLinePosition(w));
    // Once the racer's own run reaches the last step, w equals targetCount and the wall is
    // switched off, which opens the way across.
    data.WallCollider->gameObject()->SetActive(w < targetCount);
}

// The backpack must not be empty: the old step is taken out before a new thing is asked for.
ThingPtr BridgeController::PlaceStep(BackPackController* backpack, int k) {
    if (k < TotalThingsCount() && currentThings[k]) {
        ThingPtr old = std::move(currentThings[k]);
        const Vector3 local = transform()->InverseTransformPoint(GetLinePosition(k));
        // The replaced thing shrinks to nothing during its flight and is destroyed after the same
        // half second.
        ThingPile::Land(old, transform(), local, positionManager.Get(),
                        {.scale = Vector3(0), .punchOnEnd = true, .flyTime = 0.5f});
        old->Destroy(0.5f);
    }
    ThingPtr thing = backpack->GetAnyThing(nullptr);
    if (!thing) return nullptr;
    if (k >= TotalThingsCount()) {
        // On a bridge of 4 steps, a request for index 6 lands at 4, so the list gets no gaps.
        k = TotalThingsCount();  // a step always lands at the index it takes
        currentThings.push_back(thing);
    } else {
        currentThings[k] = thing;
    }
    const Vector3 local = transform()->InverseTransformPoint(GetLinePosition(k));
    ThingPile::Land(thing, transform(), local, positionManager.Get(),
                    {.scale = Vector3(1), .punchOnEnd = true, .flyTime = FLY_TIME});
    return thing;
}

// The reference is taken by value because the coroutine keeps its own copy across frames; a
// reference parameter could dangle after the first co_await. It must be valid at the start, as it
// is used before the loop tests it.
platform::Routine BridgeController::UnitUpdate(platform::Ref<BackPackController> unitBackpack) {
    ReposeWall(unitBackpack.Get());
    // No real target equals this value, so the first pass always counts as a change.
    int remembered = INT_MIN;
    platform::Ref<CharacterSoundsController> sounds = unitBackpack->GetComponent<CharacterSoundsController>();
    while (unitBackpack) {
        BackPackController* backpack = unitBackpack.Get();
        const int i = GetStepIndex(backpack->transform()->position());
        const int target = i + 1;
        const bool changed = target != remembered;
        remembered = target;
        ThingPtr placed;
        const Vector3 d = startPoint && endPoint ? endPoint->position() - startPoint->position() : Vector3(0);
        // Things are spent only while the racer faces the far end, so walking back costs nothing.
        // With startPoint or endPoint missing, the direction is zero and nothing is placed.
        if (target >= 0 && glm::dot(backpack->transform()->forward(), d) > 0 && !backpack->IsEmpty() &&
            target < targetCount) {
            // Checks the step underfoot, then the one ahead, and places at most one per frame. At
            // i = 4 it tries 4 and then 5; at i = -1, just before the start, only 0.
            for (int k = std::max(std::min(i, targetCount - 1), 0); k <= target && !placed; ++k) {
                if (k >= TotalThingsCount()) {
                    placed = PlaceStep(backpack, k);
                    break;
                }
                const ThingConfig* top = backpack->GetAnyThingConfig(nullptr);
                // A step is replaced when it is empty or of another kind than the thing on offer;
                // a matching one is left, and the search goes on to the next.
                if (top && (!currentThings[k] || currentThings[k]->Config() != top)) placed = PlaceStep(backpack, k);
            }
        }
        if (placed) {
            ActionExtensions::SafeInvoke(OnThingPlaced, this, placed);
            if (sounds) sounds->PlayDropItem();
            ReposeWall(backpack);
        } else if (changed) {
            // Standing on the same step without placing leaves the wall alone, which spares the
            // work in most frames.
            ReposeWall(backpack);
        }
        co_await platform::NextFrame{};
    }
}

void BridgeController::OnEnter(platform::Collider* other) {
    auto* backpack = other ? other->gameObject()->GetComponent<BackPackController>() : nullptr;
    if (!backpack || IsClosedFor(backpack)) return;
    // A repeated enter replaces the running routine, as two of them would both spend the racer's
    // things.
    if (auto it = routines.find(backpack); it != routines.end()) {
        StopRoutine(it->second);
        routines.erase(it);
    }
    if (!isActiveAndEnabled()) return;
    routines[backpack] = StartRoutine(UnitUpdate(platform::Ref<BackPackController>(backpack)));
}

void BridgeController::OnExit(platform::Collider* other) {
    auto* backpack = other ? other->gameObject()->GetComponent<BackPackController>() : nullptr;
    auto it = backpack ? routines.find(backpack) : routines.end();
    if (it == routines.end()) return;
    StopRoutine(it->second);
    routines.erase(it);
    // Tested on the unrounded index: with a targetCount of 10, leaving at 9 or beyond closes the
    // bridge, while leaving at 8.9 or back at the start lets the racer return.
    if (GetLineIndex(backpack->transform()->position()) >= static_cast<float>(targetCount - 1)) CloseFor(backpack);
}
