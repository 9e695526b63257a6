#pragma once
#include "creatures/ai/AIMovementController.h"
#include "creatures/ai/AINavmeshUnstuckHelper.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

// Steers from corner to corner of a path on the navigation mesh, repaths on a timer and sidesteps when the
// character makes no progress.
class AINavmeshMovementController : public AIMovementController {
public:
    static constexpr float CORNER_REACH_SQR = 0.1f;
    static constexpr float NO_PATH_REACH_SQR = 1;
    static constexpr float SAMPLE_RADIUS = 100;

    float delayToAutoRepath = 0.12f;
    bool useCustomRepathOffset = false;
    platform::Vector2 customRepathDelay{0.08f, 0.8f};
    AINavmeshUnstuckHelper unstuckHelper;

    template <class V>
    void Fields(V& v) {
        v("delayToAutoRepath", delayToAutoRepath);
        v("useCustomRepathOffset", useCustomRepathOffset);
        v("customRepathDelay", customRepathDelay);
        v("unstuckHelper", unstuckHelper);
    }

    void Initialize() override;
    // Stores the goal and plans the path to it at once.
    void SetDestinationPoint(const platform::Vector3& point) override;

    void RecalculatePath();
    void SetNextRepathTime();
    void MoveToNextPathPoint();
    void CheckUnstack();
    bool TryRebuildPath(const platform::Vector3& startPoint, const platform::Vector3& newDestinationPoint);

    const platform::NavMeshPath& Path() const { return navMeshPath; }
    int CurrentPointIndex() const { return currentPointIndex; }
    bool IgnoresRepath() const { return forceIgnoreRepath; }
    // Sidesteps since the character last arrived or was given a new goal.
    int SidestepsInRow() const { return sidestepsInRow; }

    void Update() override;

private:
    platform::NavMeshPath navMeshPath;
    platform::NavMeshHit navmeshHit;
    float nextAutoRepathTime = 0;
    int currentPointIndex = 0;
    bool forceIgnoreRepath = false;
    float forcedIgnoredRepathTime = 0;
    int sidestepsInRow = 0;
};
