#include "progression/boosts/RidingAnimalAspectConfig.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/boosts/RidingAnimalAspect.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(RidingAnimalAspectConfig);

const RidingAnimalRemoteData* RidingAnimalAspectConfig::Remote() {
    AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
    return bonus && bonus->RemoteData().rAnimalData.use ? &bonus->RemoteData().rAnimalData : nullptr;
}

float RidingAnimalAspectConfig::SpeedMultiplier() const {
    const RidingAnimalRemoteData* remote = Remote();
    return remote ? remote->speedCoefficient : speedMultiplier;
}

float RidingAnimalAspectConfig::Duration() const {
    return DurationOr(Remote());
}

bool RidingAnimalAspectConfig::IsInfinite() const {
    return IsInfiniteOr(Remote());
}

std::string RidingAnimalAspectConfig::GetMultiplyDescriptionText() const {
    // The factor the ride gives, not a shown one that may differ from it; the shortest form that reads back the
    // same, independent of the locale: 2 gives "2", 1.3 gives "1.3".
    std::string factor = fmt::format("{}", SpeedMultiplier());
    return Tovik::getLocalizedString(MultiplyDescriptionText, factor);
}

std::unique_ptr<BaseAspect> RidingAnimalAspectConfig::GenerateAspect(AspectConfig* config,
                                                                     platform::GameObject* owner) const {
    return BaseAspect::Make<RidingAnimalAspect>(config, owner);
}
