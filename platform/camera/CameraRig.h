#pragma once
#include "platform/core/Engine.h"

#include <cstdint>
#include <vector>

namespace platform {

class VirtualCamera;
class TargetGroup;
class CameraBrain;

// The camera rig's frame step, after LateUpdate: target groups move to their centres, live virtual cameras
// place themselves, then each brain picks and blends its shot.
class CameraRig final : public EngineSystem {
public:
    static CameraRig& Get();
    static CameraRig* Find();

    void OnAfterLateUpdate() override;
    SystemOrder Order() const override { return SystemOrder::CameraRig; }

    void Register(VirtualCamera* camera);
    void Unregister(VirtualCamera* camera);
    void Register(TargetGroup* group);
    void Unregister(TargetGroup* group);
    void Register(CameraBrain* brain);
    void Unregister(CameraBrain* brain);
    uint64_t NextActivationStamp() { return ++stamp_; }

    // The live camera of highest priority, the most recently activated on a tie; none without live cameras.
    VirtualCamera* Best() const;
    const std::vector<VirtualCamera*>& Cameras() const { return cameras_; }

    // Width over height of the screen the cameras frame for (portrait by default).
    float Aspect() const { return aspect_; }
    void SetAspect(float aspect) { aspect_ = aspect > 0 ? aspect : aspect_; }

private:
    std::vector<VirtualCamera*> cameras_;
    std::vector<TargetGroup*> groups_;
    std::vector<CameraBrain*> brains_;
    uint64_t stamp_ = 0;
    float aspect_ = 9.0f / 16.0f;
};

}  // namespace platform
