#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "ui/widgets/IAnchoredWidget.h"

#include <utility>
#include <vector>

class IInLandscapeZone;
class LandscapeZoneConfig;
class ThingConfig;
class IThingsToBring;
class UiThingCounter;
namespace platform {
class RectTransform;
class Template;
class Transform;
}  // namespace platform

// The widget over a construction site: one counter per kind still to bring, shown only while the player is in the
// site's landscape zone, shrinking with the camera's distance and gone beyond it. Its body stays within the
// screen's margins (the top one keeps it clear of the HUD there), sliding off its point where it would leave them.
class UiThingsPatternInfoElement : public platform::Component, public IAnchoredWidget {
public:
    struct ScaleOptions {
        bool UseScale = false;
        float StartDistance = 0;  // full size up to this camera distance
        float Diapason = 0;       // the distance range over which it shrinks
        float EndFactor = 1;      // the scale at the far end of the range
        template <class V>
        void Fields(V& v) {
            v("UseScale", UseScale);
            v("StartDistance", StartDistance);
            v("Diapason", Diapason);
            v("EndFactor", EndFactor);
        }
        // The scale at a camera distance, or nothing when it is too far to show.
        bool ScaleAt(float distance, float* scale) const;
    };

    platform::Template* thingCounter = nullptr;
    platform::Ref<platform::RectTransform> countersRoot;
    platform::Ref<platform::GameObject> content;
    ScaleOptions scaleOptions;
    platform::Vector4 screenMargins{0, 0, 0, 0};  // left, right, top, bottom, in the widget layer's units

    template <class V>
    void Fields(V& v) {
        v("thingCounter", thingCounter);
        v("countersRoot", countersRoot);
        v("content", content);
        v("scaleOptions", scaleOptions);
        v("screenMargins", screenMargins);
    }

    void SetPattern(IThingsToBring* newPattern, LandscapeZoneConfig* newZoneConfig, bool newDrawInAllZones,
                    platform::Transform* targetTransform);
    void Awake() override;
    void LateUpdate() override;
    void OnPlaced(const platform::UiRect& area) override;

    IThingsToBring* Pattern() const { return pattern.Get(); }
    // The live counters in creation order.
    const std::vector<std::pair<ThingConfig*, platform::Ref<UiThingCounter>>>& Counters() const { return counters; }

private:
    void SetContent(bool shown);
    bool InSiteZone() const;
    void UpdateCounters();
    UiThingCounter* CounterOf(const ThingConfig* kind);
    void RemoveCounter(const ThingConfig* kind);

    platform::Ref<IThingsToBring> pattern;
    std::vector<std::pair<ThingConfig*, platform::Ref<UiThingCounter>>> counters;
    LandscapeZoneConfig* zoneConfig = nullptr;
    platform::Ref<IInLandscapeZone> playerLandscapeZone;
    bool drawInAllZones = false;
    platform::Ref<platform::Transform> targetTransform;
    platform::Ref<platform::Transform> cameraTransform;
    platform::Vector2 contentOffset{0};  // the body's authored place under the point
};
