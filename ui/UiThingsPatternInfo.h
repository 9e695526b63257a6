#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class ThingsPattern;
namespace platform {
class Transform;
class Template;
}  // namespace platform

// The counter widget of a construction site: owns the widget's life over a world point of the site.
class UiThingsPatternInfo : public platform::Component {
public:
    platform::Ref<ThingsPattern> targetPattern;
    platform::Template* elementPrefab = nullptr;
    platform::Ref<platform::Transform> targetTransform;
    bool manualTargetTransform = false;
    bool drawAlways = false;

    template <class V>
    void Fields(V& v) {
        v("targetPattern", targetPattern);
        v("elementPrefab", elementPrefab);
        v("targetTransform", targetTransform);
        v("manualTargetTransform", manualTargetTransform);
        v("drawAlways", drawAlways);
    }

    void Awake() override;

    platform::Transform* TargetTransform() const { return targetTransform.Get(); }
    // Moves the target to the world position unless it was placed by hand.
    void TrySetTargetTransformPosition(const platform::Vector3& worldPosition);
};
