/*
 * Fills a grid with randomly drawn tiles once, in Awake, parenting them to this object. An empty
 * prefab list leaves the object as it is.
 */
#include "world/scenery/TileSetRandomGeneration.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"

BLOCKYARD_REGISTER(TileSetRandomGeneration);

void TileSetRandomGeneration::Awake() {
    if (tilePrefabs.empty()) return;
    const platform::Vector3 p = transform()->position();
    const platform::Quaternion rotation = transform()->rotation();
    for (int i = 0; i < collums; ++i)
        for (int j = 0; j < rows; ++j) {
            platform::Template* tile = tilePrefabs[platform::Random::Range(0, static_cast<int>(tilePrefabs.size()))];
            // An empty list entry can be drawn too and leaves a gap in the grid.
            if (!tile) continue;
            // With 10 columns of size 1 the tiles run from p.x - 5 to p.x + 4.
            const platform::Vector3 at(p.x - tileSize.x * collums * 0.5f + tileSize.x * i, p.y,
                                       p.z - tileSize.y * rows * 0.5f + tileSize.y * j);
            platform::Instantiate(tile, at, rotation, transform());
        }
}
