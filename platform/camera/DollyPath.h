#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Math.h"

#include <vector>

namespace platform {

// How a position along a path is counted.
enum class PathUnits {
    PathUnits,   // waypoint index: 0 at the first, 1 at the second, ...
    Distance,    // length along the path from the first waypoint
    Normalized,  // 0 at the start, 1 at the end
};

template <>
struct EnumNames<PathUnits> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, PathUnits> values[] = {
        {"PathUnits", PathUnits::PathUnits}, {"Distance", PathUnits::Distance}, {"Normalized", PathUnits::Normalized}};
};

// A smooth path through waypoints (local to the path's transform), passing through each of them; looped paths
// return from the last to the first. Lengths are in the path's local units.
class DollyPath : public Component {
public:
    std::vector<Vector3> waypoints;
    bool looped = false;
    int resolution = 20;  // length samples per segment

    float PathLength() const;
    // A position in any unit, brought onto the path: clamped, or wrapped on a looped path.
    float Standardize(float position, PathUnits units) const;
    float ToPathUnits(float position, PathUnits units) const;
    float FromPathUnits(float pathUnits, PathUnits units) const;
    // World-space point and direction of travel at a position.
    Vector3 EvaluatePosition(float position, PathUnits units) const;
    Vector3 EvaluateTangent(float position, PathUnits units) const;
    // Call after changing the waypoints, the loop flag or the resolution from code.
    void InvalidateCache() { cacheValid_ = false; }

    template <class V>
    void Fields(V& v) {
        v("waypoints", waypoints);
        v("looped", looped);
        v("resolution", resolution);
        cacheValid_ = false;
    }

private:
    int SegmentCount() const;
    // The four control points around a position in path units; returns the position within its segment.
    float Controls(float pathUnits, Vector3 (&p)[4]) const;
    Vector3 LocalPoint(float pathUnits) const;
    Vector3 LocalTangent(float pathUnits) const;
    void BuildCache() const;

    mutable bool cacheValid_ = false;
    mutable std::vector<float> distances_;  // length at each sample, resolution samples per segment
};

}  // namespace platform
