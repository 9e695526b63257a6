/*
 * Fills a polygon, given relative to the object, with a square grid of points at the object's
 * height. GetSpawnPoints generates the list when none is kept and otherwise returns the kept one;
 * GenerateSpawnPoints rebuilds it. Generation shifts the corners to world x and z, widens their
 * extremes to grid lines running through the object's position and keeps the grid points inside
 * the polygon. In the Vector2 values, y stands for z.
 */
#include "bridgerace/items/SpawnZonePolygon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <cmath>

BLOCKYARD_REGISTER(SpawnZonePolygon);

std::optional<std::vector<platform::Vector3>> SpawnZonePolygon::GetSpawnPoints() {
    // An object moved later keeps its old points until GenerateSpawnPoints runs again; an empty
    // result is generated anew on each call.
    if (!spawnPoints.empty()) return spawnPoints;
    return GenerateSpawnPoints();
}

std::optional<std::vector<platform::Vector3>> SpawnZonePolygon::GenerateSpawnPoints() {
    if (points.size() < 2) {
        platform::Log::Error("You need to set polygon before get points from there {0}", gameObject()->Name());
        return std::nullopt;
    }
    const Vector3 p = transform()->position();
    std::vector<Vector2> corners;
    corners.reserve(points.size());
    Extremums extremums{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector2& point : points) {
        const Vector3 world = RelativeTransformPointPosition(point);
        corners.emplace_back(world.x, world.z);
        extremums = CalculateExtremums(extremums, corners.back());
    }
    const Extremums grid = GetOffsetedExtremums(extremums, {p.x, p.z});

    spawnPoints.clear();
    // A zero, negative or NaN offset gives an empty list; with zero the loops below would not end.
    if (!(offset > 0)) return spawnPoints;
    // Counted steps, so the grid lines do not drift with repeated additions.
    for (int row = 0;; ++row) {
        const float z = grid.first.y + offset * static_cast<float>(row);
        if (z > grid.second.y) break;
        for (int column = 0;; ++column) {
            const float x = grid.first.x + offset * static_cast<float>(column);
            if (x > grid.second.x) break;
            if (IsPointInPolygon({x, z}, corners)) spawnPoints.emplace_back(x, p.y, z);
        }
    }
    return spawnPoints;
}

// Only the position is added, so rotation and scale have no effect.
platform::Vector3 SpawnZonePolygon::RelativeTransformPointPosition(const Vector2& point) const {
    const Vector3 position = transform()->position();
    return {position.x + point.x, position.y, position.z + point.y};
}

platform::Vector3 SpawnZonePolygon::Point2ToPoint3(const Vector2& point) const {
    return {point.x, transform()->position().y, point.y};
}

SpawnZonePolygon::Extremums SpawnZonePolygon::CalculateExtremums(const Extremums& extremum, const Vector2& point) {
    return {glm::min(extremum.first, point), glm::max(extremum.second, point)};
}

float SpawnZonePolygon::GetMinOffset(float currentPoint, float minPoint) const {
    // A currentPoint already below the minimum starts the grid itself. Otherwise whole offsets
    // lead back past the minimum: from 10 with minimum 3 and offset 2, 4 steps reach 2.
    if (currentPoint < minPoint) return currentPoint;
    return currentPoint - offset * (std::floor((currentPoint - minPoint) / offset) + 1);
}

float SpawnZonePolygon::GetMaxOffset(float currentPoint, float maxPoint) const {
    if (maxPoint < currentPoint) return currentPoint;
    return currentPoint + offset * (std::floor((maxPoint - currentPoint) / offset) + 1);
}

SpawnZonePolygon::Extremums SpawnZonePolygon::GetOffsetedExtremums(const Extremums& extremums,
                                                                   const Vector2& middlePoint) const {
    return {{GetMinOffset(middlePoint.x, extremums.first.x), GetMinOffset(middlePoint.y, extremums.first.y)},
            {GetMaxOffset(middlePoint.x, extremums.second.x), GetMaxOffset(middlePoint.y, extremums.second.y)}};
}

// Counts the edges crossed by a ray towards +x; an odd count means inside. In a square from 0 to
// 4, point (2, 2) crosses only the right edge, while (-1, 2) crosses two and is outside.
bool SpawnZonePolygon::IsPointInPolygon(const Vector2& point, const std::vector<Vector2>& polygon) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2& a = polygon[j];
        const Vector2& b = polygon[i];
        // The half-open y test counts a corner between two rising edges once and rules out
        // horizontal edges, so the divisor is not zero.
        if ((point.y < a.y) != (point.y < b.y) && point.x - b.x < (a.x - b.x) * (point.y - b.y) / (a.y - b.y))
            inside = !inside;
    }
    return inside;
}
