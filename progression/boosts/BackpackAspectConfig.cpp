/*
 * Chooses between the authored backpack settings and the remote record. The getters ask Remote()
 * on each call, so a change in the record shows at the next read, and a boost takes the values
 * over when it is refreshed.
 */
#include "progression/boosts/BackpackAspectConfig.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/boosts/BackpackAspect.h"

BLOCKYARD_REGISTER(BackpackAspectConfig);

const BackpackRemoteData* BackpackAspectConfig::Remote() {
    AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
    // Null means the authored values apply, either because the bonus controller is missing or
    // because the record is switched off.
    return bonus && bonus->RemoteData().backpackData.use ? &bonus->RemoteData().backpackData : nullptr;
}

int BackpackAspectConfig::Multiplier() const {
    const BackpackRemoteData* remote = Remote();
    return remote ? remote->multiplier : multiplier;
}

float BackpackAspectConfig::Duration() const {
    return DurationOr(Remote());
}

bool BackpackAspectConfig::IsInfinite() const {
    return IsInfiniteOr(Remote());
}

std::string BackpackAspectConfig::GetMultiplyDescriptionText() const {
    // Uses the multiplier in force, so a remote 3 over an authored 2 passes "3" to the text.
    return Tovik::getLocalizedString(MultiplyDescriptionText, std::to_string(Multiplier()));
}

std::unique_ptr<BaseAspect> BackpackAspectConfig::GenerateAspect(AspectConfig* config,
                                                                 platform::GameObject* owner) const {
    return BaseAspect::Make<BackpackAspect>(config, owner);
}
