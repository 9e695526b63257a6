#pragma once
#include "platform/core/Component.h"

// Marks an object that holds a tile set; it has no behaviour.
class TileSetController : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}
};
