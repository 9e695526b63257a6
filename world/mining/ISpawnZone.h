#pragma once
#include "platform/core/Math.h"

#include <optional>
#include <vector>

// A component that turns an authored area into grid points at the height of its object, in world space.
// No list at all (as opposed to an empty one) means the area is not set up.
class ISpawnZone {
public:
    virtual ~ISpawnZone() = default;
    virtual std::optional<std::vector<platform::Vector3>> GetSpawnPoints() = 0;
};
