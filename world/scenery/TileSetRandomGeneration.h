#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <vector>

// Fills a grid of collums × rows with tiles drawn at random when it is created, as children of its object with its
// world rotation; the grid is laid along the world axes like the colour-generated one.
class TileSetRandomGeneration : public platform::Component {
public:
    std::vector<platform::Template*> tilePrefabs;
    platform::Vector2 tileSize{1, 1};
    int collums = 10;
    int rows = 10;

    template <class V>
    void Fields(V& v) {
        v("tilePrefabs", tilePrefabs);
        v("tileSize", tileSize);
        v("collums", collums);
        v("rows", rows);
    }

    void Awake() override;
};
