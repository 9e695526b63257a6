#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class VirtualCamera;
}

// Gives the virtual camera on its object its own fog while that camera is shown, and gives the scene's look its
// fog back when the rig leaves it for a camera without one.
class VirtualCameraFogSync : public platform::Component {
public:
    platform::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float lerpDuration = 1;

    template <class V>
    void Fields(V& v) {
        v("fogColor", fogColor);
        v("fogStartDistance", fogStartDistance);
        v("fogEndDistance", fogEndDistance);
        v("lerpDuration", lerpDuration);
    }

    void Start() override;
    void OnDestroy() override;
    void OnChangeCameras(platform::VirtualCamera* incoming, platform::VirtualCamera* outgoing);

private:
    platform::VirtualCamera* OwnCamera() const;

    platform::Subscription brainSubscription;
};
