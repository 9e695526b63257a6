/*
 * Gives a pooled group its random look and move, and judges whether it is drifting away.
 * Initialize must run whenever a group is taken out, since it resets the distance that IsMoveOut
 * compares with.
 */
#include "world/scenery/MovingGroup.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"

#include <cmath>

BLOCKYARD_REGISTER(MovingGroup);

float MovingGroup::RounfTo1DP(float value) {
    return std::nearbyint(value * 10) * 0.1f;
}

bool MovingGroup::IsMoveOut(float distance) {
    const float rounded = RounfTo1DP(distance);
    // Rounding hides tiny changes: from 12.31 to 12.34 both give 12.3, which does not count as
    // moving out.
    const bool out = rounded > lastDistance;
    lastDistance = rounded;
    return out;
}

void MovingGroup::Initialize(float newSpeed, float distance, bool sameVisual) {
    if (!materialVariations.empty()) {
        const int count = static_cast<int>(materialVariations.size());
        platform::Material* shared = materialVariations[platform::Random::Range(0, count)];
        for (auto& member : membersRenderers)
            if (platform::Renderer* r = member.Get())
                r->SetSharedMaterial(sameVisual ? shared : materialVariations[platform::Random::Range(0, count)]);
    }
    if (platform::Animator* a = groupAnimator.Get())
        a->SetInteger("MoveType", platform::Random::Range(0, static_cast<int>(clipVariations.size())));
    speed_ = newSpeed;
    lastDistance = RounfTo1DP(distance);
    // With the default factor 1.05, a group starting 20 away gets a limit of 21.
    maxDistance_ = distanceMultiple * distance;
}
