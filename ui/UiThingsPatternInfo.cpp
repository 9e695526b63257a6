/*
 * Settles which transform the widget follows and moves it on request.
 */
#include "ui/UiThingsPatternInfo.h"

#include "economy/ThingsPattern.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

BLOCKYARD_REGISTER(UiThingsPatternInfo);

void UiThingsPatternInfo::Awake() {
    // A target set in the scene data wins; otherwise the component's own transform is the one
    // moved.
    if (!targetTransform) targetTransform = transform();
}

void UiThingsPatternInfo::TrySetTargetTransformPosition(const platform::Vector3& worldPosition) {
    if (manualTargetTransform || !targetTransform) return;
    targetTransform->SetPosition(worldPosition);
}
