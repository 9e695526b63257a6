#pragma once
#include "platform/camera/CameraLens.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace platform {

class VirtualCamera;

// Sits on the main camera's object and shows the best virtual camera (see CameraRig::Best): it writes its own
// transform and exposes the lens for the render camera to read. A change of camera blends from what was shown
// to the new camera over blendTime (0: a cut); the first camera is cut to.
class CameraBrain : public Component {
public:
    float blendTime = 2;
    Ease blendEase = Ease::InOutSine;
    bool ignoreTimeScale = false;

    // Raised when the shown camera changes: (the new one, the one before); either may be none.
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // The blended lens, for the render camera.
    const CameraLens& Lens() const { return lens_; }
    float FieldOfView() const { return lens_.fieldOfView; }
    float OrthographicSize() const { return lens_.orthographicSize; }
    bool Orthographic() const { return lens_.orthographic; }

    // Camera rig use.
    void UpdateBrain();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("blendTime", blendTime);
        v("blendEase", blendEase);
        v("ignoreTimeScale", ignoreTimeScale);
    }

private:
    Ref<VirtualCamera> active_;
    bool blending_ = false;
    float blendElapsed_ = 0;
    Vector3 fromPosition_{0};
    Quaternion fromRotation_{1, 0, 0, 0};
    CameraLens fromLens_;
    CameraLens lens_;
};

}  // namespace platform
