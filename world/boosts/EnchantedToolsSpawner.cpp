/*
 * Counts the player's mining events and, when the count passes a threshold, drops an
 * enchanted-tools offer near the player. Start subscribes only if the reward, the remote settings
 * and the needed components allow it; otherwise OnMine never runs. One offer object is made at the
 * first drop and reused through Activate, with a new threshold drawn each time.
 */
#include "world/boosts/EnchantedToolsSpawner.h"

#include "frame/Game.h"
#include "frame/states/IActiveQuest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/RewardedController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "world/boosts/EnchantedToolsOfferObject.h"
#include "world/mining/MiningResult.h"
#include "world/mining/MiningUnit.h"

#include <cmath>

BLOCKYARD_REGISTER(EnchantedToolsSpawner);

using RewardType = RewardedController::RewardType;

namespace {
// Seconds the fall takes, shorter than the offer's default delay of 1, so by default it lands
// before it can be collected.
constexpr float DROP_TIME = 0.5f;
}

void EnchantedToolsSpawner::Start() {
    ::RewardedController* rewarded = Game::RewardedController();
    auto* miner = GetComponent<MiningUnit>();
    aspectsController = GetComponent<CharacterAspectsController>();
    const ::AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
    if (!rewarded || !rewarded->RewardAvaileable(RewardType::EnchantedTool) || !miner || !aspectsController || !bonus ||
        !bonus->RemoteData().UseInGameElements)
        return;
    // OnMine uses the config unchecked, so it must be known before the subscription is made.
    if (!config) {
        platform::Log::Error("EnchantedToolsSpawner on {0} has no config", gameObject()->Name());
        return;
    }
    if (rewarded->Info().IgnoreLastChainBehaviour) useOnlyOnLastChain = false;
    mineSubscription = miner->OnMine.Subscribe([this](const MiningResult& result) { OnMine(result); });
    attemptsToShow = AttemptsToShow();
}

void EnchantedToolsSpawner::OnDestroy() {
    mineSubscription.Reset();
}

// Returns a flat direction of length one, or zero if even the random choice has no length; the
// offer then lands at the player's own spot.
platform::Vector3 EnchantedToolsSpawner::DropDirection(const platform::Vector3& at, const MiningResult& result) {
    // Away from the block just mined, give or take 60 degrees, so the offer lands beside the zone, not among its
    // blocks where it could not be seen.
    platform::Vector3 away(at.x - result.BlockPosition.x, 0, at.z - result.BlockPosition.z);
    float length = std::sqrt(away.x * away.x + away.z * away.z);
    // A result without successes, or a player standing right over the block, gives no direction to
    // move away in, so a random one is taken.
    if (!result.Successes || length <= 1e-5f) {
        away = platform::Vector3(platform::Random::Range(-1.0f, 1.0f), 0, platform::Random::Range(-1.0f, 1.0f));
        length = std::sqrt(away.x * away.x + away.z * away.z);
        return length > 1e-5f ? away / length : platform::Vector3(0);
    }
    const float turn = glm::radians(platform::Random::Range(-60.0f, 60.0f));
    const float c = std::cos(turn), s = std::sin(turn);
    // Turning keeps the length, so dividing by the length from before the turn is enough: player
    // (3, 0, 4), block (0, 0, 0) and no turn give (3, 0, 4) / 5 = (0.6, 0, 0.8).
    return platform::Vector3(away.x * c - away.z * s, 0, away.x * s + away.z * c) / length;
}

int EnchantedToolsSpawner::AttemptsToShow() const {
    if (!config) return 0;
    // The first drop has a fixed threshold; later ones are drawn from the configured range.
    if (isFirstAttempt) return config->AttemptsToFirstAppear;
    return platform::Random::Range(config->RangeToNextAppears.x, config->RangeToNextAppears.y);
}

void EnchantedToolsSpawner::OnMine(const MiningResult& result) {
    EnchantedToolsOfferObject* bonus = spawnedBonus.Get();
    const CharacterAspectsController* aspects = aspectsController.Get();
    // Events don't count while an offer is out, even one still shrinking, or while the boost is
    // held.
    if ((bonus && bonus->gameObject()->activeSelf()) || !aspects ||
        aspects->HasAspectOfType(AspectType::EnchantedTools))
        return;
    ++minedItemsCount;
    // Checked after counting, so blocks mined before the last chain add up and the drop may come
    // with the first event on it.
    if (useOnlyOnLastChain && !IActiveQuest::CurrentLevelOnLastChain()) return;
    // The threshold itself isn't enough: with 3, the fourth counted event makes the drop.
    if (minedItemsCount <= attemptsToShow) return;
    // Must come before AttemptsToShow, which would otherwise return the first-drop threshold
    // again.
    isFirstAttempt = false;
    attemptsToShow = AttemptsToShow();
    // Reset before the offer is made, so after a template failure a full new count passes before
    // the next try.
    minedItemsCount = 0;

    const platform::Vector3 at = transform()->position();
    if (!bonus) {
        platform::GameObject* made =
            config->EnchantedToolsOfferObjectPrefab
                ? platform::Instantiate(config->EnchantedToolsOfferObjectPrefab, at + platform::Vector3(0, 1, 0),
                                        platform::IdentityRotation())
                : nullptr;
        bonus = made ? made->GetComponent<EnchantedToolsOfferObject>() : nullptr;
        if (!bonus) {
            platform::Log::Error("EnchantedToolsSpawner: the offer template makes no EnchantedToolsOfferObject");
            // Removes the useless instance, which would otherwise stay in the level, one more
            // after each failed try.
            if (made) platform::Destroy(made);
            return;
        }
        spawnedBonus = bonus;
    }
    platform::Transform* offer = bonus->transform();
    platform::Tweens::Kill(offer);
    offer->SetPosition(at + platform::Vector3(0, 2, 0));
    const platform::Vector3 d = DropDirection(at, result);
    // Activate grows the offer from whatever scale it finds, so a reused one must start again from
    // zero.
    offer->SetLocalScale(platform::Vector3(0));
    bonus->Activate(config);
    // Has to follow Activate, which kills the transform's tweens. From a player at (10, 0, 10),
    // with direction (1, 0, 0) and a radius of 2, the offer goes from (10, 2, 10) to (12, 0.25,
    // 10).
    platform::Tweens::MoveTo(offer, at + d * config->DropRadius + platform::Vector3(0, 0.25f, 0), DROP_TIME);
}
