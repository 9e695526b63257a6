/*
 * Bakes the navigation mesh, keeps its obstacle cuts current, answers path and position queries on
 * it, and moves the agents through a Detour crowd. Changes to sources and obstacles only set dirty
 * flags; Ready does the pending work, and the queries reach the mesh through it. The crowd points
 * into the mesh, so a bake frees it first and then places the known agents again. Each frame,
 * OnAfterRoutines carves moved obstacles before it moves the agents.
 */
#include "platform/nav/NavMeshSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBoxSource.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshObstacle.h"

#include <DetourCrowd.h>
#include <DetourNode.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
constexpr int kMaxAgents = 128;
// Start and goal closer than this give a path of one corner.
constexpr float kSamePointDistance = 0.01f;

// A polygon passes when its flags share a bit with the mask. Only the low 16 bits count, so -1
// admits every area and 0 admits none.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

Vector3 ToVector(const float* v) {
    return Vector3(v[0], v[1], v[2]);
}

// How far the goal is, across the ground, from the box around a polygon's corners: never more than its distance to
// the polygon's closest point.
float DistanceToFootprint(const dtNavMesh& mesh, dtPolyRef ref, const Vector3& goal) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A distance of 0 never exceeds the caller's limit, so a polygon that can't be read is not
    // skipped on this test.
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount == 0) return 0;
    const float* first = &tile->verts[poly->verts[0] * 3];
    float minX = first[0], maxX = first[0], minZ = first[2], maxZ = first[2];
    for (int i = 1; i < poly->vertCount; ++i) {
        const float* v = &tile->verts[poly->verts[i] * 3];
        minX = std::min(minX, v[0]);
        maxX = std::max(maxX, v[0]);
        minZ = std::min(minZ, v[2]);
        maxZ = std::max(maxZ, v[2]);
    }
    // With corners from x 2 to 5, a goal at x 7 gives max(-5, 0, 2) = 2; a goal between them gives
    // 0.
    float dx = std::max({minX - goal.x, 0.0f, goal.x - maxX});
    float dz = std::max({minZ - goal.z, 0.0f, goal.z - maxZ});
    return std::sqrt(dx * dx + dz * dz);
}

// After a search that could not reach the goal: the polygon searched whose closest point to the goal is nearest,
// the corridor to it rebuilt from the search's nodes, and that point.
int ClosestReachable(const dtNavMeshQuery& query, const Vector3& goal, std::vector<dtPolyRef>& polys, Vector3& point) {
    // The node pool still holds the last search, so this has to run right after findPath, before
    // another search reuses the pool.
    const dtNodePool* pool = query.getNodePool();
    const dtNavMesh& mesh = *query.getAttachedNavMesh();
    const dtNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Detour numbers its nodes from 1; index 0 stands for no node.
    for (int i = 1; i <= pool->getNodeCount(); ++i) {
        const dtNode* node = pool->getNodeAtIdx(i);
        if (!node->id || !(node->flags & (DT_NODE_OPEN | DT_NODE_CLOSED))) continue;
        // Polygons that can't come nearer are skipped (the margin keeps rounding from dropping a tie).
        if (DistanceToFootprint(mesh, node->id, goal) > bestDistance * 1.0001f + 1e-4f) continue;
        Vector3 closest;
        if (dtStatusFailed(query.closestPointOnPoly(node->id, &goal.x, &closest.x, nullptr))) continue;
        float distance = glm::length(closest - goal);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = node;
            point = closest;
        }
    }
    std::vector<dtPolyRef> corridor;
    // Parent links lead from the best node back to the start, whose parent index 0 yields null and
    // ends the loop. The reversed copy below puts the start first, as the straight path needs it.
    for (const dtNode* node = best; node; node = pool->getNodeAtIdx(node->pidx))
        corridor.push_back(node->id);
    // Returning 0 makes the caller fall back to the corridor findPath gave. The size of polys is
    // the limit here, so it must come in at full capacity. The point may already have been
    // overwritten by then.
    if (corridor.empty() || corridor.size() > polys.size()) return 0;
    std::copy(corridor.rbegin(), corridor.rend(), polys.begin());
    return static_cast<int>(corridor.size());
}

}  // namespace

NavMeshSystem::NavMeshSystem() {
    // A level's mesh is baked as soon as all of the level is there.
    if (Engine* engine = Engine::CurrentOrNull())
        sceneLoaded_ = engine->Scenes().sceneLoaded.Subscribe([this](Scene&) {
            // A scene that changed no source leaves the flag clear and the present mesh in place.
            if (sourcesDirty_) Bake();
        });
}

NavMeshSystem::~NavMeshSystem() {
    // The crowd uses the mesh owned by data_, so it is freed here, before the members are
    // destroyed.
    dtFreeCrowd(crowd_);
}

NavMeshSystem* NavMeshSystem::Get() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->GetOrAddSystem<NavMeshSystem>() : nullptr;
}

NavMeshSystem* NavMeshSystem::Existing() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<NavMeshSystem>() : nullptr;
}

// The new settings wait for the next bake, which Ready or a scene load sets off; the present mesh
// stays until then.
void NavMeshSystem::SetBuildSettings(const NavMeshBuildSettings& settings) {
    settings_ = settings;
    sourcesDirty_ = true;
}

void NavMeshSystem::Bake() {
    // Cleared before anything else: RebuildCrowd places agents through Ready, which would bake
    // again without end if the flag were still set.
    sourcesDirty_ = false;
    auto started = std::chrono::steady_clock::now();
    std::vector<NavMeshBuildSource> sources;
    sources.reserve(sources_.size());
    for (NavMeshBoxSource* source : sources_)
        if (source->isActiveAndEnabled()) sources.push_back(source->BuildSource());
    // The obstacle references belong to the tile cache about to be replaced, so they are dropped
    // rather than removed one by one.
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->ForgetCarving();
    // The crowd points into the old mesh and has to go before data_ is replaced.
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    data_ = NavMeshBuilder::Build(sources, settings_);
    if (data_) {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        Log::Info("Navigation mesh baked from {0} boxes in {1:.1f} ms", sources.size(), ms);
    }
    SyncObstacles();
    // The cuts are applied before the crowd is rebuilt, so that agents are snapped onto the carved
    // mesh and not onto ground about to disappear.
    if (data_) data_->ApplyObstacleChanges();
    RebuildCrowd();
}

// A bake comes first because it syncs the obstacles itself and clears their flag. It also frees
// the old mesh and crowd, so pointers taken from either before this call must not be used after
// it.
NavMeshData* NavMeshSystem::Ready() {
    if (sourcesDirty_) Bake();
    if (obstaclesDirty_) SyncObstacles();
    if (data_) data_->ApplyObstacleChanges();
    return data_.get();
}

void NavMeshSystem::SyncObstacles() {
    obstaclesDirty_ = false;
    if (!data_) return;
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->UpdateCarving(*data_);
}

bool NavMeshSystem::Snap(const Vector3& point, int areaMask, dtPolyRef& ref, Vector3& snapped) {
    NavMeshData* data = Ready();
    ref = 0;
    if (!data || !IsFinite(point)) return false;
    dtQueryFilter filter = FilterFor(areaMask);
    float nearest[3];
    const float* extents = &settings_.queryExtents.x;
    // findNearestPoly can succeed without finding a polygon; ref is then still 0. The output point
    // is written only on success.
    if (dtStatusFailed(data->Query()->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || !ref) return false;
    snapped = ToVector(nearest);
    return true;
}

bool NavMeshSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    // Clearing first means that each failing return below leaves the path empty and PathInvalid.
    path.ClearCorners();
    dtPolyRef startRef, endRef;
    Vector3 start, end;
    // Snap goes through Ready, so once both calls succeed data_ is set and up to date.
    if (!Snap(source, areaMask, startRef, start) || !Snap(target, areaMask, endRef, end)) return false;
    if (glm::length(end - start) < kSamePointDistance) {
        path.Set({start}, NavMeshPathStatus::PathComplete);
        return true;
    }
    dtNavMeshQuery* query = data_->Query();
    dtQueryFilter filter = FilterFor(areaMask);
    std::vector<dtPolyRef>& polys = pathPolys_;
    // Restored to full capacity on each call, as both findPath and ClosestReachable rely on that
    // room.
    polys.resize(kMaxPathPolys);
    int polyCount = 0;
    dtStatus status =
        query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;

    // findPath also succeeds when it can't reach the goal, so the last polygon is checked as well
    // as the status detail.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    Vector3 goal = end;
    if (partial) {
        // findPath ends a partial corridor at the node its heuristic rated best, measured from
        // points on polygon edges. ClosestReachable compares the true closest points instead, and
        // may choose another polygon with its own corridor.
        if (int reachable = ClosestReachable(*query, end, polys, goal))
            polyCount = reachable;
        else
            query->closestPointOnPoly(polys[polyCount - 1], &end.x, &goal.x, nullptr);
    }

    std::vector<float>& straight = straightPath_;
    // Each corner takes three floats.
    straight.resize(kMaxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(&start.x, &goal.x, polys.data(), polyCount, straight.data(), nullptr,
                                               nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    std::vector<Vector3> corners;
    corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        corners.push_back(ToVector(&straight[i * 3]));
    path.Set(std::move(corners), partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

bool NavMeshSystem::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    // Reset first, so a miss reports infinite distance and no leftovers from an earlier query.
    hit = NavMeshHit{};
    NavMeshData* data = Ready();
    // The negated comparison also turns away a NaN distance; infinity is accepted and cut down to
    // the mesh's size below.
    if (!data || !IsFinite(source) || !(maxDistance >= 0)) return false;
    dtQueryFilter filter = FilterFor(areaMask);
    // Past the mesh's farthest corner there is nothing more to find.
    const Bounds& mesh = data->WorldBounds();
    // Taking the farther face on each axis gives the offset to the farthest corner: a source at x
    // 12 beside a mesh from 0 to 10 yields 12 on that axis.
    Vector3 farthest = glm::max(glm::abs(source - mesh.min()), glm::abs(source - mesh.max()));
    // The lower limit keeps the search box from being empty, so a maxDistance of 0 still finds a
    // point within 0.001.
    float reach = std::max(std::min(maxDistance, glm::length(farthest) + 1), 1e-3f);
    // The nearest point in a box is the nearest of all once it lies within the box's half size, so the search
    // starts small and grows: a wide radius costs little when the mesh is near.
    for (float half = std::min(reach, 1.0f);; half = std::min(reach, half * 4)) {
        // With a reach of 10 the half sizes tried are 1, 4 and 10.
        float extents[3] = {half, half, half};
        dtPolyRef ref = 0;
        Vector3 point;
        if (dtStatusSucceed(data->Query()->findNearestPoly(&source.x, extents, &filter, &ref, &point.x)) && ref) {
            float distance = glm::length(point - source);
            // A point in the box's corner can lie farther away than the half size, and a polygon
            // just outside the box could then be nearer. Such a find is left to the next, wider
            // pass; in the last pass it is out of reach and counts as a miss.
            if (distance <= half) {
                hit.position = point;
                hit.normal = Vectors::up;
                hit.distance = distance;
                int area = data->AreaOf(ref);
                // Area 3 gives mask 8.
                hit.mask = area >= 0 ? 1 << area : 0;
                hit.hit = true;
                return true;
            }
        }
        if (half >= reach) return false;
    }
}

// Levels have thousands of sources, so they keep their place in the list and leave it by a swap.
void NavMeshSystem::AddSource(NavMeshBoxSource* source) {
    // A source already in the list is not added twice, but still calls for a new bake.
    if (source->sourceIndex_ < 0) {
        source->sourceIndex_ = static_cast<int>(sources_.size());
        sources_.push_back(source);
    }
    sourcesDirty_ = true;
}

void NavMeshSystem::RemoveSource(NavMeshBoxSource* source) {
    int index = source->sourceIndex_;
    // The slot must hold this very source; otherwise the swap below would remove another one.
    if (index < 0 || index >= static_cast<int>(sources_.size()) || sources_[index] != source) return;
    // Removing B from A, B, C, D moves D into slot 1 and gives it that index. The order of the
    // list is not kept.
    sources_[index] = sources_.back();
    sources_[index]->sourceIndex_ = index;
    sources_.pop_back();
    // This comes after the moved source got its index: when the last source is removed it takes
    // its own place, and must still end at -1.
    source->sourceIndex_ = -1;
    sourcesDirty_ = true;
}

void NavMeshSystem::AddObstacle(NavMeshObstacle* obstacle) {
    AddOnce(obstacles_, obstacle);
    obstaclesDirty_ = true;
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle* obstacle) {
    // The cut is lifted now, while the obstacle still knows its parts; the tiles are rebuilt at
    // the next ApplyObstacleChanges.
    if (data_)
        obstacle->RemoveCarving(*data_);
    else
        obstacle->ForgetCarving();
    Erase(obstacles_, obstacle);
}

void NavMeshSystem::AddAgent(NavMeshAgent* agent) {
    AddOnce(agents_, agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent* agent) {
    UnplaceAgent(*agent);
    Erase(agents_, agent);
}

// Agents with the same mask share one crowd filter. A slot stays taken until the crowd is rebuilt,
// even when no agent uses its mask any longer. The crowd must exist.
int NavMeshSystem::FilterIndexFor(int areaMask) {
    for (size_t i = 0; i < filterMasks_.size(); ++i)
        if (filterMasks_[i] == areaMask) return static_cast<int>(i);
    if (filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("Navigation agents use more than {0} area masks; agent walks all areas",
                     DT_CROWD_MAX_QUERY_FILTER_TYPE);
        // RebuildCrowd registers -1 before any agent, so this finds slot 0 and goes no deeper.
        return FilterIndexFor(-1);
    }
    int index = static_cast<int>(filterMasks_.size());
    filterMasks_.push_back(areaMask);
    *crowd_->getEditableFilter(index) = FilterFor(areaMask);
    return index;
}

void NavMeshSystem::RebuildCrowd() {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    filterMasks_.clear();
    // The indices referred to the crowd just freed, and would point at wrong or empty slots in the
    // new one.
    for (NavMeshAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    if (!data_) return;
    crowd_ = dtAllocCrowd();
    // The crowd is set up for a largest radius; starting at twice the baked radius leaves room for
    // bigger agents that join later.
    float maxRadius = settings_.agentRadius * 2;
    for (NavMeshAgent* agent : agents_)
        maxRadius = std::max(maxRadius, agent->radius());
    if (!crowd_ || !crowd_->init(kMaxAgents, maxRadius, data_->Mesh())) {
        Log::Error("Navigation mesh: could not set up the agents");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    FilterIndexFor(-1);
    // PlaceAgent finds each of these agents already listed, so agents_ does not grow under this
    // loop.
    for (NavMeshAgent* agent : agents_)
        PlaceAndResume(*agent);
}

bool NavMeshSystem::PlaceAndResume(NavMeshAgent& agent) {
    if (!PlaceAgent(agent)) return false;
    // A destination that can't be snapped to the new mesh is given up here, not tried again. If
    // placing fails, it is kept for the next attempt.
    if (agent.hasDestination_) agent.hasDestination_ = RequestTarget(agent, agent.destination());
    return true;
}

namespace {

dtCrowdAgentParams ParamsOf(NavMeshAgent& agent, int filter) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius();
    params.height = agent.height();
    params.maxAcceleration = agent.acceleration();
    params.maxSpeed = agent.speed();
    // A radius of 0.5 looks for neighbours within 6 units and for path shortcuts within 15.
    params.collisionQueryRange = agent.radius() * 12;
    params.pathOptimizationRange = agent.radius() * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(filter);
    return params;
}

}  // namespace

bool NavMeshSystem::PlaceAgent(NavMeshAgent& agent) {
    // Baking places the agents it knows, so it goes first.
    if (!Ready() || !crowd_) return false;
    // The bake inside Ready may just have placed this agent; adding it again would give it a
    // second crowd slot.
    if (agent.crowdIndex_ >= 0) return true;
    // Listed before the snap can fail, so that MoveAgents tries again on later frames.
    AddOnce(agents_, &agent);
    dtPolyRef ref;
    Vector3 feet = agent.transform()->position() - Vector3(0, agent.baseOffset(), 0), snapped;
    if (!Snap(feet, agent.areaMask(), ref, snapped)) {
        if (!agent.placeWarned_)
            Log::Warning("Navigation agent \"{0}\" is not close enough to the navigation mesh",
                         agent.gameObject()->Name());
        agent.placeWarned_ = true;
        return false;
    }
    // Once placed, a later failure is worth a new warning.
    agent.placeWarned_ = false;
    dtCrowdAgentParams params = ParamsOf(agent, FilterIndexFor(agent.areaMask()));
    int index = crowd_->addAgent(&snapped.x, &params);
    // The crowd holds at most kMaxAgents and returns a negative index when full.
    if (index < 0) {
        Log::Error("Navigation mesh: no room for agent \"{0}\"", agent.gameObject()->Name());
        return false;
    }
    agent.crowdIndex_ = index;
    agent.transform()->SetPosition(snapped + Vector3(0, agent.baseOffset(), 0));
    // Read back from the transform, so that MoveAgents does not take this move for one made from
    // outside.
    agent.lastPosition_ = agent.transform()->position();
    return true;
}

void NavMeshSystem::UnplaceAgent(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    // The agent's destination is left alone, which lets PlaceAndResume send it on after a new
    // placement.
    agent.crowdIndex_ = -1;
}

bool NavMeshSystem::RequestTarget(NavMeshAgent& agent, const Vector3& target) {
    dtPolyRef ref;
    Vector3 snapped;
    if (!crowd_ || agent.crowdIndex_ < 0 || !Snap(target, agent.areaMask(), ref, snapped)) return false;
    return crowd_->requestMoveTarget(agent.crowdIndex_, ref, &snapped.x);
}

void NavMeshSystem::ResetTarget(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

void NavMeshSystem::UpdateAgentParameters(NavMeshAgent& agent) {
    // An agent outside the crowd needs nothing here: PlaceAgent reads its current values when it
    // adds it.
    if (!crowd_ || agent.crowdIndex_ < 0) return;
    dtCrowdAgentParams params = ParamsOf(agent, FilterIndexFor(agent.areaMask()));
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

void NavMeshSystem::OnAfterRoutines() {
    if (!sourcesDirty_ && !data_) return;
    // A moved transform does not set the obstacle flag, so every obstacle is asked each frame;
    // those that stand still do nothing.
    if (NavMeshData* data = Ready()) {
        // Obstacles that moved are carved where they are now.
        for (NavMeshObstacle* obstacle : obstacles_)
            obstacle->UpdateCarving(*data);
        // Tiles are rebuilt before the agents move, so this frame's steps already respect the new
        // cuts.
        data->ApplyObstacleChanges();
    }
    MoveAgents(Time::deltaTime());
}

void NavMeshSystem::MoveAgents(float dt) {
    if (!crowd_) return;
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            PlaceAndResume(*agent);
        } else if (glm::length(agent->transform()->position() - agent->lastPosition_) > 1e-4f) {
            // Something else moved the object: the agent goes along.
            UnplaceAgent(*agent);
            PlaceAndResume(*agent);
        }
    }
    // With time standing still, agents are still placed and follow outside moves, but the crowd
    // does not advance.
    if (dt <= 0) return;
    crowd_->update(dt, nullptr);
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(agent->crowdIndex_);
        Transform* t = agent->transform();
        Vector3 position = ToVector(ag->npos) + Vector3(0, agent->baseOffset(), 0);
        if (position != t->position()) t->SetPosition(position);
        Vector3 heading(ag->vel[0], 0, ag->vel[2]);
        // A nearly still agent has no usable heading and keeps its rotation.
        if (glm::length(heading) > 1e-3f && agent->angularSpeed() > 0) {
            Quaternion current = t->rotation(), wanted = LookRotation(heading);
            // A quaternion and its negative are the same rotation, so the absolute value gives the
            // shorter angle. The upper limit keeps rounding from handing acos a value above 1.
            float cosHalf = std::min(1.0f, std::abs(glm::dot(current, wanted)));
            float angle = glm::degrees(2.0f * std::acos(cosHalf));
            float maxTurn = agent->angularSpeed() * dt;
            // At 120 degrees per second and a step of 0.05 s the limit is 6 degrees, so a 90
            // degree turn advances by 6/90 of the way. An angle of 0 takes the first branch and
            // never reaches the division.
            t->SetRotation(angle <= maxTurn ? wanted : glm::slerp(current, wanted, maxTurn / angle));
        }
        // The comparison value for the next frame: a difference of more than 1e-4 then means
        // something else moved the object.
        agent->lastPosition_ = t->position();
    }
}

}  // namespace platform
