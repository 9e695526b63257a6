#pragma once
#include "platform/core/Geometry.h"

#include <optional>

namespace platform {

// Implemented by a component that knows the local bounds of its object's mesh; a BoxCollider added at run time
// takes its centre and size from it.
class IMeshBounds {
public:
    virtual ~IMeshBounds() = default;
    virtual std::optional<Bounds> LocalMeshBounds() const = 0;
};

}  // namespace platform
