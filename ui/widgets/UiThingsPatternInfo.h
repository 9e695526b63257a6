#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class IThingsToBring;
class UiObjectInfosPanel;
class UiThingsPatternInfoElement;
namespace platform {
class GameObject;
class Transform;
class Template;
}  // namespace platform

// The counter widget of a construction site: owns the widget's life over a world point of the site.
class UiThingsPatternInfo : public platform::Component {
public:
    platform::Ref<IThingsToBring> targetPattern;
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

    platform::Ref<platform::GameObject> elementObject;

    void Awake() override;
    // The widget exists while this is enabled and the level has a widget layer; Start makes it when the layer
    // came later in the scene's order.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    platform::Transform* TargetTransform() const { return targetTransform.Get(); }
    // Moves the target to the world position unless it was placed by hand.
    void TrySetTargetTransformPosition(const platform::Vector3& worldPosition);
    UiThingsPatternInfoElement* Element() const;

private:
    void ShowElement();

    platform::Ref<UiObjectInfosPanel> infosPanel;
};
