/*
 * Evaluates a Catmull-Rom curve through the waypoints and converts between waypoint index,
 * distance and normalized position. The curve itself works in path units, so the other units are
 * first converted through distances_, a table of running lengths built on demand. The table and
 * all lengths are in local space, and the transform is applied only to the final point or
 * direction. A stale table would give wrong distances, so changes to the path have to invalidate
 * it.
 */
#include "platform/camera/DollyPath.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(DollyPath);

// Four waypoints make 3 segments, or 4 when looped, the extra one leading back to the first.
int DollyPath::SegmentCount() const {
    int n = static_cast<int>(waypoints.size());
    if (n < 2) return 0;
    return looped ? n : n - 1;
}

namespace {
// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slopes at those ends.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
// The derivative of CatmullRom by t. It is not normalized, and is zero where neighbouring points
// coincide.
Vector3 CatmullRomTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float t2 = t * t;
    return 0.5f * ((-p0 + p2) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t2);
}
}  // namespace

// Needs at least one segment, since the clamp's upper bound would otherwise be -1; callers check
// this first.
float DollyPath::Controls(float pathUnits, Vector3 (&p)[4]) const {
    int n = static_cast<int>(waypoints.size());
    // The end of a path belongs to its last segment: with 4 open waypoints, 3 gives segment 2 and
    // a returned t of 1.
    int i = std::clamp(static_cast<int>(std::floor(pathUnits)), 0, SegmentCount() - 1);
    // The remainder of a negative number is negative in C++, hence the added n: with 4 waypoints,
    // index -1 becomes 3.
    auto at = [&](int k) { return looped ? waypoints[((k % n) + n) % n] : waypoints[std::clamp(k, 0, n - 1)]; };
    // Ends of an open path: mirror the neighbour so the curve leaves the end straight.
    p[0] = (!looped && i == 0) ? 2.0f * at(0) - at(1) : at(i - 1);
    p[1] = at(i);
    p[2] = at(i + 1);
    p[3] = (!looped && i + 1 == n - 1) ? 2.0f * at(n - 1) - at(n - 2) : at(i + 2);
    return pathUnits - static_cast<float>(i);
}

Vector3 DollyPath::LocalPoint(float pathUnits) const {
    if (SegmentCount() == 0) return waypoints.empty() ? Vector3(0) : waypoints.front();
    Vector3 p[4];
    float t = Controls(pathUnits, p);
    return CatmullRom(p[0], p[1], p[2], p[3], t);
}

Vector3 DollyPath::LocalTangent(float pathUnits) const {
    if (SegmentCount() == 0) return Vectors::forward;
    Vector3 p[4];
    float t = Controls(pathUnits, p);
    return CatmullRomTangent(p[0], p[1], p[2], p[3], t);
}

// Sums the straight steps between samples, so lengths come out slightly short of the true curve,
// and closer with a higher resolution. Entry 0 is 0 and each segment adds resolution entries: 3
// segments at 20 give 61. With no segments the single 0 remains, so back() is valid.
void DollyPath::BuildCache() const {
    if (cacheValid_) return;
    distances_.assign(1, 0.0f);
    int steps = std::max(1, resolution);
    int segments = SegmentCount();
    Vector3 last = LocalPoint(0);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= steps; ++k) {
            Vector3 p = LocalPoint(static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(steps));
            distances_.push_back(distances_.back() + glm::length(p - last));
            last = p;
        }
    }
    cacheValid_ = true;
}

float DollyPath::PathLength() const {
    BuildCache();
    return distances_.back();
}

float DollyPath::Standardize(float position, PathUnits units) const {
    float max = units == PathUnits::Distance     ? PathLength()
                : units == PathUnits::Normalized ? 1.0f
                                                 : static_cast<float>(SegmentCount());
    // A path without length has one position, and this also keeps a zero divisor from fmod.
    if (max <= 0) return 0;
    if (looped) {
        // fmod keeps the sign, so negatives are shifted up: on a loop of length 10, -3 becomes 7,
        // while 10 itself becomes 0.
        float wrapped = std::fmod(position, max);
        return wrapped < 0 ? wrapped + max : wrapped;
    }
    return std::clamp(position, 0.0f, max);
}

float DollyPath::ToPathUnits(float position, PathUnits units) const {
    position = Standardize(position, units);
    int segments = SegmentCount();
    if (units == PathUnits::PathUnits || segments == 0) return position;
    BuildCache();
    float distance = units == PathUnits::Normalized ? position * distances_.back() : position;
    // Finds the first sample at or beyond the distance; the position lies between it and the one
    // before.
    auto next = std::lower_bound(distances_.begin(), distances_.end(), distance);
    if (next == distances_.begin()) return 0;
    if (next == distances_.end()) return static_cast<float>(segments);
    size_t k = static_cast<size_t>(next - distances_.begin());
    float span = distances_[k] - distances_[k - 1];
    float within = span > 0 ? (distance - distances_[k - 1]) / span : 0;
    // Sample index over resolution gives path units: halfway between samples 29 and 30 at
    // resolution 20 is 29.5 / 20 = 1.475.
    return (static_cast<float>(k - 1) + within) / static_cast<float>(std::max(1, resolution));
}

// The inverse of ToPathUnits over the same table: 1.475 at resolution 20 is sample 29.5, so the
// length at 29 plus half the step to 30.
float DollyPath::FromPathUnits(float pathUnits, PathUnits units) const {
    pathUnits = Standardize(pathUnits, PathUnits::PathUnits);
    if (units == PathUnits::PathUnits) return pathUnits;
    BuildCache();
    float samples = pathUnits * static_cast<float>(std::max(1, resolution));
    size_t k = std::min(distances_.size() - 1, static_cast<size_t>(samples));
    float distance = distances_[k];
    // The last sample has no successor to interpolate towards, so its length is used as it is.
    if (k + 1 < distances_.size()) distance += (distances_[k + 1] - distances_[k]) * (samples - static_cast<float>(k));
    if (units == PathUnits::Distance) return distance;
    return distances_.back() > 0 ? distance / distances_.back() : 0;
}

Vector3 DollyPath::EvaluatePosition(float position, PathUnits units) const {
    // Transforming last lets the path's object move without making the cached lengths stale.
    return transform()->TransformPoint(LocalPoint(ToPathUnits(position, units)));
}

Vector3 DollyPath::EvaluateTangent(float position, PathUnits units) const {
    return transform()->TransformDirection(LocalTangent(ToPathUnits(position, units)));
}

}  // namespace platform
