#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class GameObject;
}

// A pool of off-screen preview cameras; every one lent stands 100 units further on each axis than the last,
// from (600, 600, 600) on.
class PreviewsFactory {
public:
    PreviewsFactory() = default;

    // One from the stack, else a copy of the configured template (none without one), at the next spot, unrotated
    // and active. Every call moves the spot on.
    platform::GameObject* PopCharacterPreviewCamera();
    void PushCharacterPreviewCamera(platform::GameObject* camera);

    // Where the last lent stage was placed.
    platform::Vector3 currentOffset{500, 500, 500};

private:
    std::vector<platform::Ref<platform::GameObject>> stack_;
};
