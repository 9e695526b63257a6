#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "worldmap/BackEventTrigger.h"

#include <map>
#include <vector>

namespace platform {
class VirtualCamera;
}

// Two-finger pinch zoom of the map's camera: along its view direction between two heights, or by the
// orthographic lens size. A pinch zooms whether or not it is enabled; the mouse wheel, read every frame, only
// while it is, and only over the map, not over its interface.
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
    // Pinch factor of one wheel notch away from the user (zooms in).
    float wheelZoomStep = 0.05f;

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
        v("wheelZoomStep", wheelZoomStep);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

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
    bool PointerOverMap() const;
    void MoveZoom(float deltaFactor);
    void OrtoZoom(float deltaFactor);

    std::map<int, PointerData> activePointers;
    platform::Ref<platform::VirtualCamera> virtualCamera;
    platform::Ref<BackEventTrigger> trigger_;
    std::vector<platform::Subscription> subscriptions_;
};
