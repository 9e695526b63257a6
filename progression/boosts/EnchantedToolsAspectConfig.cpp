/*
 * Answers for the enchanted-tools boost from the remote record when that is switched on, and from
 * the asset's own fields otherwise. Multiplier, duration and infinity each ask Remote() afresh, so
 * switching the record on or off shows at the next call.
 */
#include "progression/boosts/EnchantedToolsAspectConfig.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/boosts/EnchantedToolsAspect.h"

BLOCKYARD_REGISTER(EnchantedToolsAspectConfig);

const EnchantedToolsRemoteData* EnchantedToolsAspectConfig::Remote() {
    AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
    // The pointer leads into the bonus controller's own data, so it is read at once and not kept.
    // Without a controller the asset's values apply.
    return bonus && bonus->RemoteData().eToolsData.use ? &bonus->RemoteData().eToolsData : nullptr;
}

int EnchantedToolsAspectConfig::EnchantedMultiplier() const {
    const EnchantedToolsRemoteData* remote = Remote();
    return remote ? remote->miningCoefficient : enchantedMultiplier;
}

float EnchantedToolsAspectConfig::Duration() const {
    return DurationOr(Remote());
}

bool EnchantedToolsAspectConfig::IsInfinite() const {
    return IsInfiniteOr(Remote());
}

std::string EnchantedToolsAspectConfig::GetMultiplyDescriptionText() const {
    // Shows the multiplier in effect, not the raw field: with no remote record, the default 2 is
    // inserted as "2".
    return Tovik::getLocalizedString(MultiplyDescriptionText, std::to_string(EnchantedMultiplier()));
}

std::unique_ptr<BaseAspect> EnchantedToolsAspectConfig::GenerateAspect(AspectConfig* config,
                                                                       platform::GameObject* owner) const {
    return BaseAspect::Make<EnchantedToolsAspect>(config, owner);
}
