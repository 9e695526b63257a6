#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class GameObject;
}

// A pool of off-screen preview cameras, spawned from (500, 500, 500) on.
class PreviewsFactory {
public:
    PreviewsFactory() = default;

    // One from the stack, else a copy of the configured template (none without one), at a fresh spot and active.
    platform::GameObject* PopCharacterPreviewCamera();
    void PushCharacterPreviewCamera(platform::GameObject* camera);

    platform::Vector3 nextSpawnPoint{500, 500, 500};

private:
    std::vector<platform::Ref<platform::GameObject>> stack_;
};
