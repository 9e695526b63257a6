#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class VirtualCamera;
}

// The level's follow camera.
class InGameMainCamera : public platform::Component {
public:
    platform::Vector3 followOffset{0, 10, -8};

    template <class V>
    void Fields(V& v) {
        v("followOffset", followOffset);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Moves the camera at once to the unit's position plus the offset, keeping its rotation.
    void TeleportTo(const platform::Vector3& unitPos);

    platform::Ref<platform::VirtualCamera> virtualCamera;
};
