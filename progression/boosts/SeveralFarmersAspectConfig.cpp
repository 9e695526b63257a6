/*
 * Creates the extra-farmers boost and builds its effect line.
 */
#include "progression/boosts/SeveralFarmersAspectConfig.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "progression/boosts/SeveralFarmersAspect.h"

BLOCKYARD_REGISTER(SeveralFarmersAspectConfig);

std::string SeveralFarmersAspectConfig::GetMultiplyDescriptionText() const {
    // The sign is added here, so a localised text with its own plus would show two. No count is
    // passed to the text.
    return "+" + Tovik::getLocalizedString(MultiplyDescriptionText);
}

std::unique_ptr<BaseAspect> SeveralFarmersAspectConfig::GenerateAspect(AspectConfig* config,
                                                                       platform::GameObject* owner) const {
    return BaseAspect::Make<SeveralFarmersAspect>(config, owner);
}
