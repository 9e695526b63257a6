#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshPath.h"

class PlayerMovement;

// Walks a bot to a point along a path over the navigation mesh by setting its movement's input direction.
class BridgeBotMovementController : public platform::Component {
public:
    float recalculationDelay = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("recalculationDelay", recalculationDelay);
    }

    void Awake() override;

    // Call every frame.
    void MoveToDestination(const platform::Vector3& destination);
    void RecalculatePath();
    void MoveToNextPathPoint();
    const platform::NavMeshPath& Path() const { return path; }

private:
    platform::Ref<PlayerMovement> movement;
    float nextRecalculationTime = 0;
    platform::Vector3 destinationPoint{std::numeric_limits<float>::max()};
    platform::NavMeshPath path;
    int currentPointIndex = 0;
};
