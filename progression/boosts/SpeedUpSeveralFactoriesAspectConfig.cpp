/*
 * Creates the factories boost from its config. The boost adds no values and does nothing on
 * activation, so its presence in the set is what counts.
 */
#include "progression/boosts/SpeedUpSeveralFactoriesAspectConfig.h"

#include "platform/core/Registration.h"
#include "progression/boosts/SpeedUpSeveralFactoriesAspect.h"

BLOCKYARD_REGISTER(SpeedUpSeveralFactoriesAspectConfig);

std::unique_ptr<BaseAspect> SpeedUpSeveralFactoriesAspectConfig::GenerateAspect(AspectConfig* config,
                                                                                platform::GameObject* owner) const {
    return BaseAspect::Make<SpeedUpSeveralFactoriesAspect>(config, owner);
}
