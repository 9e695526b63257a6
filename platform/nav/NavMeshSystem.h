#pragma once
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

#include <memory>
#include <vector>

class dtCrowd;

namespace platform {

class NavMeshAgent;
class NavMeshBoxSource;
class NavMeshObstacle;

// The level's navigation mesh. It is baked from the enabled box sources when a scene has loaded, or on first use
// after they change, carved by the enabled obstacles, and it moves the agents each frame after the routines.
class NavMeshSystem final : public EngineSystem {
public:
    NavMeshSystem();
    ~NavMeshSystem() override;

    // The system of the current engine, made on first use; null without an engine.
    static NavMeshSystem* Get();
    // The system when it exists (for components leaving, so none is made during shutdown).
    static NavMeshSystem* Existing();

    const NavMeshBuildSettings& BuildSettings() const { return settings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings);

    // Bakes now from the current sources.
    void Bake();
    // The mesh brought up to date with its sources and obstacles (null when there is none).
    NavMeshData* Ready();

    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // The nearest polygon within the query extents and the point on it.
    bool Snap(const Vector3& point, int areaMask, dtPolyRef& ref, Vector3& snapped);

    void AddSource(NavMeshBoxSource* source);
    void RemoveSource(NavMeshBoxSource* source);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);
    void ObstacleChanged() { obstaclesDirty_ = true; }
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);

    // Agents in the crowd.
    // Puts the agent on the mesh where it stands; warns once while it can't.
    bool PlaceAgent(NavMeshAgent& agent);
    // Places the agent and sends it on toward the destination it had.
    bool PlaceAndResume(NavMeshAgent& agent);
    void UnplaceAgent(NavMeshAgent& agent);
    bool RequestTarget(NavMeshAgent& agent, const Vector3& target);
    void ResetTarget(NavMeshAgent& agent);
    void UpdateAgentParameters(NavMeshAgent& agent);
    dtCrowd* Crowd() const { return crowd_; }

    void OnAfterRoutines() override;
    SystemOrder Order() const override { return SystemOrder::NavMesh; }

private:
    void SyncObstacles();
    void RebuildCrowd();
    int FilterIndexFor(int areaMask);
    void MoveAgents(float dt);

    NavMeshBuildSettings settings_;
    std::unique_ptr<NavMeshData> data_;
    std::vector<NavMeshBoxSource*> sources_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavMeshAgent*> agents_;
    bool sourcesDirty_ = false;
    bool obstaclesDirty_ = false;
    dtCrowd* crowd_ = nullptr;
    std::vector<int> filterMasks_;  // the area mask of each crowd filter in use
    // Scratch buffers of the path queries, kept between calls.
    std::vector<dtPolyRef> pathPolys_;
    std::vector<float> straightPath_;
    Subscription sceneLoaded_;
};

}  // namespace platform
