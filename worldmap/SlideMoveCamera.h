#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

class CameraZoomFromUI;

// Slides the map's camera with one finger so that the ground point under the finger stays under it; a released
// drag glides on and slows down, and outside the allowed box the camera meets an elastic pull back.
class SlideMoveCamera : public platform::Component {
public:
    platform::Vector2 moveSpeed{1, 0};  // fallback move per screen width and height when the rays miss the ground
    float inertiaSmoothDamp = 0.25f;
    platform::Bounds bounds;
    float elasticDistance = 5;
    platform::Ref<CameraZoomFromUI> cameraZoomFrom;

    template <class V>
    void Fields(V& v) {
        v("moveSpeed", moveSpeed);
        v("inertiaSmoothDamp", inertiaSmoothDamp);
        v("boundsCenter", bounds.center);
        v("boundsExtents", bounds.extents);
        v("elasticDistance", elasticDistance);
        v("cameraZoomFrom", cameraZoomFrom);
    }

    void Start() override;
    void Update() override;

    void OnPointerDown(const platform::PointerEventData& e);
    void OnPointerUp(const platform::PointerEventData& e);
    void OnDrag(const platform::PointerEventData& e);
    void EndUserInput() { ApplyInertia(); }
    int TouchCount() const { return static_cast<int>(activeTouches.size()); }
    const platform::Vector3& CurrentVelocity() const { return currentVelocity; }

    // Critically damped smoothing toward a target with smoothing time, as the glide and the elastic return use it.
    static platform::Vector3 SmoothDamp(const platform::Vector3& current, const platform::Vector3& target,
                                        platform::Vector3& velocity, float smoothTime, float deltaTime);

    platform::Event<const platform::PointerEventData&> OnClick;

private:
    struct TouchInfo {
        int currentTouchId = 0;
        platform::Vector2 lastMousePosition{0};
        platform::Vector2 previusMousePosition{0};
        float scrollDeltaSum = 0;
    };
    void UpdateMove(TouchInfo& touch);
    void ApplyInertia();
    void ApplyMove();

    std::vector<TouchInfo> activeTouches;
    std::vector<platform::Vector3> deltaCache;  // the moves of the last frames of a drag, newest first
    platform::Vector3 currentVelocity{0};
    platform::Vector3 backVelocity{0};
    platform::Vector3 currentVelocitySmoothDamp{0};
    platform::Plane groundPlane;
    std::vector<platform::Subscription> subscriptions_;
};
