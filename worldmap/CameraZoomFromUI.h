#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <vector>

namespace platform {
class VirtualCamera;
}

// Two-finger pinch zoom of the map's camera: along its view direction between two heights, or by the
// orthographic lens size. It has no frame work, so a pinch zooms whether or not it is enabled.
class CameraZoomFromUI : public platform::Component {
public:
    bool moveZoom = false;
    float moveZoomStrength = 30;
    float minY = 10;
    float maxY = 20;
    bool ortoZoom = false;
    float ortoZoomStrength = 30;
    float ortoMinSize = 10;
    float ortoMaxSize = 20;

    template <class V>
    void Fields(V& v) {
        v("moveZoom", moveZoom);
        v("moveZoomStrength", moveZoomStrength);
        v("minY", minY);
        v("maxY", maxY);
        v("ortoZoom", ortoZoom);
        v("ortoZoomStrength", ortoZoomStrength);
        v("ortoMinSize", ortoMinSize);
        v("ortoMaxSize", ortoMaxSize);
    }

    void Awake() override;
    void Start() override;

    // One pinch step: positive zooms in.
    void Zoom(float deltaFactor);
    // 0 with the camera at minY, 1 at maxY.
    float CurrentZoomFactor() const;

    void OnPointerDown(const platform::PointerEventData& e);
    void OnPointerUp(const platform::PointerEventData& e);
    void OnDrag(const platform::PointerEventData& e);

private:
    struct PointerData {
        int PointerId = 0;
        platform::Vector2 StartPosition{0};
        platform::Vector2 LastPosition{0};
        float StartTime = 0;
    };
    void MoveZoom(float deltaFactor);
    void OrtoZoom(float deltaFactor);

    std::map<int, PointerData> activePointers;
    platform::Ref<platform::VirtualCamera> virtualCamera;
    std::vector<platform::Subscription> subscriptions_;
};
