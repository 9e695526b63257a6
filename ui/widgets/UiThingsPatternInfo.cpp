/*
 * Puts a counter widget on the panel for a site and takes it off again. OnEnable and Start both go
 * through ShowElement, which finds the panel, adds the widget and hands it the pattern, zone and
 * target; OnDisable removes it. elementObject tells whether a widget is present.
 */
#include "ui/widgets/UiThingsPatternInfo.h"

#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "ui/widgets/IThingsToBring.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "ui/widgets/UiThingsPatternInfoElement.h"

BLOCKYARD_REGISTER(UiThingsPatternInfo);

void UiThingsPatternInfo::Awake() {
    if (!targetTransform) targetTransform = transform();
}

void UiThingsPatternInfo::OnEnable() {
    ShowElement();
}

void UiThingsPatternInfo::Start() {
    ShowElement();
}

void UiThingsPatternInfo::ShowElement() {
    // When OnEnable has already made the widget, the call from Start ends here instead of adding a
    // second one.
    if (elementObject) return;
    infosPanel = InGameContext::Find<UiObjectInfosPanel>();
    if (!infosPanel) return;
    elementObject = infosPanel->AddElement(elementPrefab, targetTransform.Get(), false, platform::Vector3(0));
    UiThingsPatternInfoElement* element = Element();
    if (!element) return;
    // The site's zone as it is now: the tracker on this object, else the first one above it.
    auto* tracker = GetComponentInParent<IInLandscapeZone>(true);
    // A site without a tracker passes a null zone, which the widget matches with a player who is
    // in no zone.
    element->SetPattern(targetPattern.Get(), tracker ? tracker->CurrentLandscapeZone() : nullptr, drawAlways,
                        targetTransform.Get());
}

void UiThingsPatternInfo::OnDisable() {
    if (!infosPanel) return;
    infosPanel->RemoveElement(elementObject.Get());
    // Cleared so that the next OnEnable makes a new widget.
    elementObject = nullptr;
}

UiThingsPatternInfoElement* UiThingsPatternInfo::Element() const {
    return elementObject ? elementObject->GetComponent<UiThingsPatternInfoElement>() : nullptr;
}

void UiThingsPatternInfo::TrySetTargetTransformPosition(const platform::Vector3& worldPosition) {
    if (manualTargetTransform || !targetTransform) return;
    targetTransform->SetPosition(worldPosition);
}
