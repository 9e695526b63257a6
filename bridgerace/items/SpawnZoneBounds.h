#pragma once
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "world/mining/ISpawnZone.h"

// Cell centres of a box given relative to the object's position (rotation and scale play no part), in cells of a
// whole-number size.
class SpawnZoneBounds : public platform::Component, public ISpawnZone {
public:
    int cellSize = 1;
    platform::Bounds spawnBounds;

    template <class V>
    void Fields(V& v) {
        v("cellSize", cellSize);
        v("spawnBoundsCenter", spawnBounds.center);
        v("spawnBoundsExtents", spawnBounds.extents);
    }

    // A new list on every call: x outer with its maximum included, z inner with its maximum excluded.
    std::optional<std::vector<platform::Vector3>> GetSpawnPoints() override;
};
