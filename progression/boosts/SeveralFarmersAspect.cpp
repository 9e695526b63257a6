/*
 * Copies the extra worker count from the config; a config of another type leaves it unchanged.
 */
#include "progression/boosts/SeveralFarmersAspect.h"

#include "progression/boosts/SeveralFarmersAspectConfig.h"

void SeveralFarmersAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    if (auto* own = CastConfig<SeveralFarmersAspectConfig>(config)) additiveFarmersCount = own->AdditionalFarmersCount;
}
