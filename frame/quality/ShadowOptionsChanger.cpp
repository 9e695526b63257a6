/*
 * Overrides the renderer's shared shadow distance in Awake and restores it in OnDestroy.
 */
#include "frame/quality/ShadowOptionsChanger.h"

#include "platform/core/Registration.h"
#include "platform/render/QualitySettings.h"

BLOCKYARD_REGISTER(ShadowOptionsChanger);

void ShadowOptionsChanger::Awake() {
    // Read before the set below, or the restore would put back this component's own value.
    oldShadowDistance = platform::QualitySettings::shadowDistance();
    platform::QualitySettings::SetShadowDistance(shadowDistance);
}

void ShadowOptionsChanger::OnDestroy() {
    platform::QualitySettings::SetShadowDistance(oldShadowDistance);
}
