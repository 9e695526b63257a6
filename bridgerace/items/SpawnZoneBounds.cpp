/*
 * Lists grid points at the object's height over the box's x and z range, with the edges rounded to
 * whole numbers; the box's own height is not used.
 */
#include "bridgerace/items/SpawnZoneBounds.h"

#include "frame/helpers/MathHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SpawnZoneBounds);

std::optional<std::vector<platform::Vector3>> SpawnZoneBounds::GetSpawnPoints() {
    const platform::Vector3 p = transform()->position();
    const platform::Vector3 lo = spawnBounds.min();
    const platform::Vector3 hi = spawnBounds.max();
    const int xMin = MathHelper::RoundToInt(p.x + lo.x);
    const int xMax = MathHelper::RoundToInt(p.x + hi.x);
    const int zMin = MathHelper::RoundToInt(p.z + lo.z);
    const int zMax = MathHelper::RoundToInt(p.z + hi.z);
    // A step of 0 would keep the loops from ending.
    const int step = cellSize < 1 ? 1 : cellSize;

    std::vector<platform::Vector3> points;
    // With position 0 and bounds from -2 to 2 on both axes, step 1 gives x from -1.5 to 2.5 and z
    // from -1.5 to 1.5: 5 by 4, 20 points.
    for (int x = xMin; x <= xMax; x += step)
        for (int z = zMin; z < zMax; z += step)
            points.emplace_back(static_cast<float>(x) + 0.5f, p.y, static_cast<float>(z) + 0.5f);
    return points;
}
