#pragma once
#include "economy/backpack/IAdsMiningItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "world/mining/MiningResult.h"

class BackPackController;
class DropItemController;
class MiningController;
class MiningUnit;
class ThingConfig;

// Offers the Mining interstitial after a mine and, once it closes, hands the player one thing of the kind last
// mined per second of the advertisement, taken from the closest zone that holds it.
class MiningUnitInterstitialController : public platform::Component, public IAdsMiningItemHolder {
public:
    template <class V>
    void Fields(V&) {}

    void Awake() override;
    void OnDestroy() override;

    void ClearAdsMiningItem() override { lastMiningItemConfig = nullptr; }
    ThingConfig* LastMiningItemConfig() const { return lastMiningItemConfig; }

    void OnMine(const MiningResult& result);
    void OnInterstitialTimePassed(int seconds);

private:
    void TryShowInterstitial();
    void FindLevelServices();

    platform::Ref<MiningUnit> miningUnit;
    platform::Ref<BackPackController> backPack;
    platform::Ref<MiningController> miningController;
    platform::Ref<DropItemController> dropItemController;
    ThingConfig* lastMiningItemConfig = nullptr;
    platform::Subscription mineSubscription;
    platform::Subscription timePassedSubscription;
};
