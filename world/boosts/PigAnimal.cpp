/*
 * Steers the pig over the navigation mesh, either towards the player or towards home, and raises
 * OnArriveTarget once per request when it is close enough. A request goes through
 * CommonArriweLogic, which stores the destination and arms notifyOnArriwe; Update then checks the
 * distance about every NAVMESH_DELAY seconds and disarms the flag as it reports. In Idle and
 * Chill, Update does nothing.
 */
#include "world/boosts/PigAnimal.h"

#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"

#include <cmath>

BLOCKYARD_REGISTER(PigAnimal);

namespace {

// Leaves out the square root, so limits compared with it are squared too: the default
// sqrDistanceToIgnore of 4 means 2 units.
float SqrDistance(const platform::Vector3& a, const platform::Vector3& b) {
    const platform::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The unit vector from one point to another; zero for points on top of each other.
platform::Vector3 Toward(const platform::Vector3& from, const platform::Vector3& to) {
    const platform::Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return length > 1e-5f ? d / length : platform::Vector3(0);
}

}  // namespace

void PigAnimal::OnEnable() {
    if (!agent) agent = GetComponent<platform::NavMeshAgent>();
    // OnEnable runs at each activation, so whoever shows the pig must place it first: this
    // position becomes its retreat point during fights.
    spawnPoint = transform()->position();
    auto* player = InGameContext::Find<UserUnit>();
    statesController = player ? player->GetComponent<UnitMovementStatesController>() : nullptr;
}

void PigAnimal::SetAgentEnabled(bool on) {
    if (platform::NavMeshAgent* navigator = agent.Get()) navigator->SetEnabled(on);
}

void PigAnimal::SetPigState(PigState state) {
    // Asking for the current state again does nothing, so the Chill trigger is not fired twice in
    // a row.
    if (state == pigState) return;
    platform::Animator* animator = selfAnimator.Get();
    if (state == PigState::Chill) {
        SetAgentEnabled(false);
        if (animator) animator->SetTrigger("Chill");
    } else if (state == PigState::Idle) {
        SetAgentEnabled(false);
        if (animator) animator->SetBool("IsMoving", false);
    }
    pigState = state;
}

void PigAnimal::CommonArriweLogic(PigState newState, platform::Transform* destination) {
    // SetPigState leaves the agent alone for the two walking states, so it is switched off and on
    // again here.
    SetAgentEnabled(false);
    SetPigState(newState);
    SetAgentEnabled(true);
    destinationTarget = destination;
    // A null destination still changes the state and arms the flag, but no path is set and Update
    // reports no arrival without a target.
    if (platform::NavMeshAgent* navigator = agent.Get(); navigator && destination)
        navigator->SetDestination(destination->position());
    notifyOnArriwe = true;
}

void PigAnimal::MoveToTarget() {
    platform::Transform* target = destinationTarget.Get();
    platform::NavMeshAgent* navigator = agent.Get();
    if (!target || !navigator) return;
    const platform::Vector3 position = transform()->position();
    // Aims offsetRadius short of the target so the pig stops beside it: from x = 0 to a target at
    // x = 10 with the default 0.5, the destination is 9.5.
    navigator->SetDestination(target->position() - Toward(position, target->position()) * offsetRadius);
}

void PigAnimal::AskArriwePlayer(platform::Transform* target) {
    CommonArriweLogic(PigState::MoveToPlayer, target);
    // Replaces the exact destination set by CommonArriweLogic with the shortened one.
    MoveToTarget();
}

void PigAnimal::AskReturnHome(platform::Transform* home) {
    // Home keeps the exact destination: stopping 0.5 short would leave a squared distance of 0.25,
    // above SQR_HOME_REACH, and the arrival would not be reported.
    CommonArriweLogic(PigState::ReturnToDirt, home);
}

void PigAnimal::UpdateMovingFlag() {
    const platform::NavMeshAgent* navigator = agent.Get();
    platform::Animator* animator = selfAnimator.Get();
    if (!navigator || !animator) return;
    const platform::Vector3 v = navigator->velocity();
    animator->SetBool("Moving", v.x * v.x + v.y * v.y + v.z * v.z > MOVING_SQR_SPEED);
}

bool PigAnimal::CheckDue(bool strictlyBelowZero) {
    navmeshDelay -= platform::Time::deltaTime();
    if (strictlyBelowZero ? navmeshDelay >= 0 : navmeshDelay > 0) return false;
    // Restarts from the full delay without carrying the overshoot over. The timer is shared by
    // both walking states and a new request does not reset it, so the first check may come sooner
    // than half a second.
    navmeshDelay = NAVMESH_DELAY;
    return true;
}

void PigAnimal::Update() {
    platform::Transform* target = destinationTarget.Get();
    if (pigState == PigState::MoveToPlayer) {
        UpdateMovingFlag();
        if (!CheckDue(true)) return;
        const platform::Vector3 position = transform()->position();
        const UnitMovementStatesController* states = statesController.Get();
        if (states && states->OnPVEZone()) {
            // No arrival is reported while the player fights.
            if (SqrDistance(position, spawnPoint) > 0.5f)
                if (platform::NavMeshAgent* navigator = agent.Get())
                    navigator->SetDestination(spawnPoint - Toward(position, spawnPoint) * offsetRadius);
            // notifyOnArriwe stays armed, so the arrival can still be reported at a later check,
            // after the fight.
            return;
        }
        if (!target) return;
        const float d2 = SqrDistance(position, target->position());
        // The two limits are independent. With the defaults, a squared distance of 6 both renews
        // the path and reports the arrival, while 3 reports it and leaves the path as it is. After
        // the report the pig goes on following.
        if (d2 > sqrDistanceToIgnore) MoveToTarget();
        if (notifyOnArriwe && d2 < sqrDistanceToShowAds) {
            // Cleared before the event, so a handler that makes a new request arms the flag again
            // without it being wiped here.
            notifyOnArriwe = false;
            OnArriveTarget.Raise();
        }
    } else if (pigState == PigState::ReturnToDirt) {
        UpdateMovingFlag();
        if (!CheckDue(false) || !target) return;
        if (platform::NavMeshAgent* navigator = agent.Get()) navigator->SetDestination(target->position());
        if (notifyOnArriwe && SqrDistance(transform()->position(), target->position()) < SQR_HOME_REACH) {
            notifyOnArriwe = false;
            OnArriveTarget.Raise();
        }
    }
}
