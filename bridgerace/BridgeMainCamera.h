#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class BackPackController;
namespace platform {
class TargetGroup;
class Transform;
class VirtualCamera;
}  // namespace platform

// Makes the race's virtual camera frame the player with the stack on its back: the view pulls back as the stack
// grows. StopAndDetach leaves the framing where it is (the player fell off the course).
class BridgeMainCamera : public platform::Component {
public:
    float baseSize = 8;
    float maxHeight = 40;

    template <class V>
    void Fields(V& v) {
        v("baseSize", baseSize);
        v("maxHeight", maxHeight);
    }

    void Start() override;

    float CurrentHeight() const;
    void Repos();
    void StopAndDetach();
    // The targets of the lower and upper framing points for a stack of the given height, local to the player.
    platform::Vector3 DownTarget(float height) const;
    platform::Vector3 UpTarget(float height) const;
    float StackHeight() const;
    platform::Transform* GroupPointUp() const { return groupPointUp.Get(); }
    platform::Transform* GroupPointDown() const { return groupPointDown.Get(); }

private:
    platform::Routine Zoom(platform::Vector3 downPos, platform::Vector3 upPose);

    platform::Ref<platform::VirtualCamera> cam;
    platform::Ref<BackPackController> backPack;
    platform::Ref<platform::TargetGroup> group;
    platform::Ref<platform::Transform> groupPointUp;
    platform::Ref<platform::Transform> groupPointDown;
    platform::Vector3 velocityDown{0};
    platform::Vector3 velocityUp{0};
    platform::Subscription changed_;
};
