/*
 * Ties a component to its agent in the Detour crowd. crowdIndex_ is the link: negative means off
 * the mesh, and then the readers report zero velocity, no path and zero distance. hasDestination_
 * gates the path readers, so an old crowd target is not reported once the destination has been
 * dropped. Speed and acceleration are stored here first and then passed on by handing the whole
 * agent to the navigation system.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshSystem.h"

#include <DetourCrowd.h>

#include <limits>

namespace platform {

BLOCKYARD_REGISTER(NavMeshAgent);

namespace {

const dtCrowdAgent* CrowdAgentOf(const NavMeshAgent& agent) {
    NavMeshSystem* system = NavMeshSystem::Existing();
    if (agent.crowdIndex_ < 0 || !system || !system->Crowd()) return nullptr;
    return system->Crowd()->getAgent(agent.crowdIndex_);
}

}  // namespace

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = speed;
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->UpdateAgentParameters(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = acceleration;
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->UpdateAgentParameters(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMeshSystem* system = NavMeshSystem::Get();
    if (!system || !isActiveAndEnabled()) {
        Log::Error("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    // Placing on enable may have failed, for instance with no mesh nearby, so it is tried again
    // here before giving up.
    if (crowdIndex_ < 0 && !system->PlaceAgent(*this)) {
        Log::Error("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    destination_ = target;
    // A refused request leaves destination_ at the new target but hasDestination_ false, so
    // hasPath and pathPending both say no.
    hasDestination_ = system->RequestTarget(*this, target);
    return hasDestination_;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->ResetTarget(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshSystem* system = NavMeshSystem::Get();
    dtPolyRef ref;
    Vector3 snapped;
    // The object sits baseOffset_ above the mesh, so the search starts at its feet. With an offset
    // of 1, a warp to height 5 searches around height 4; a mesh point found at 3.9 puts the object
    // at 4.9.
    Vector3 feet = position - Vector3(0, baseOffset_, 0);
    if (!system || !isActiveAndEnabled() || !system->Snap(feet, areaMask_, ref, snapped)) return false;
    // This comes after the snap has succeeded, so a failed warp leaves the agent where it was.
    system->UnplaceAgent(*this);
    transform()->SetPosition(snapped + Vector3(0, baseOffset_, 0));
    return system->PlaceAndResume(*this);
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgentOf(*this);
    return ag ? Vector3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vector3(0);
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = CrowdAgentOf(*this);
    return ag && hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgentOf(*this);
    return ag && hasDestination_ &&
           (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* ag = CrowdAgentOf(*this);
    if (!ag || !hasDestination_) return 0;
    // Infinity keeps a test such as "remaining less than 0.5" from passing before the path is
    // known.
    if (pathPending()) return std::numeric_limits<float>::infinity();
    Vector3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
    float distance = 0;
    bool reachesEnd = false;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vector3 corner(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
        distance += glm::length(corner - at);
        at = corner;
        // Overwritten on each pass, so it ends up telling whether the last known corner is the end
        // of the path.
        reachesEnd = (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
    }
    // The crowd keeps just the next few corners. The rest is taken as a straight line, so the
    // result can be shorter than the real way: corners 3 and 4 apart, then 10 to the target, give
    // 17.
    if (!reachesEnd) distance += glm::length(Vector3(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]) - at);
    return distance;
}

void NavMeshAgent::OnEnable() {
    if (NavMeshSystem* system = NavMeshSystem::Get()) system->AddAgent(this);
}

void NavMeshAgent::OnDisable() {
    hasDestination_ = false;
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->RemoveAgent(this);
}

}  // namespace platform
