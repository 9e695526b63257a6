#pragma once
#include "platform/core/Math.h"

// Notices a character that makes no progress toward its point: checked every stuckDelay seconds, it reports a
// stuck character after more than stucksCountToRepath checks in a row without moving sqrDistanceToIgnoreUnstuck.
class AINavmeshUnstuckHelper {
public:
    bool Use = false;
    float stuckDelay = 0.5f;
    int stucksCountToRepath = 4;
    // Both the arrival radius and the progress distance (squared).
    float sqrDistanceToIgnoreUnstuck = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("Use", Use);
        v("stuckDelay", stuckDelay);
        v("stucksCountToRepath", stucksCountToRepath);
        v("sqrDistanceToIgnoreUnstuck", sqrDistanceToIgnoreUnstuck);
    }

    void SetDestinationPoint(const platform::Vector3& newDestinationPoint);
    // now is the game time.
    bool IsStuck(const platform::Vector3& currentPosition, float now);

    const platform::Vector3& DestinationPoint() const { return destinationPoint; }
    float StucksCount() const { return stucksCount; }

private:
    float nextStuckCheckTime = 0;
    float stucksCount = 0;
    platform::Vector3 destinationPoint{0};
    platform::Vector3 lastStuckPoint{0};
};
