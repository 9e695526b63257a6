/*
 * Turns a successful hit into a chance to show an interstitial and pays out when it has run.
 * OnMine remembers the kind and calls TryShowInterstitial, which checks timing, settings,
 * availability and backpack room before subscribing and showing. OnInterstitialTimePassed then
 * fills the backpack and removes the same number from a zone through MiningController.
 */
#include "world/mining/MiningUnitInterstitialController.h"

#include "economy/backpack/BackPackController.h"
#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "progression/InterstitialsController.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningUnit.h"

BLOCKYARD_REGISTER(MiningUnitInterstitialController);

void MiningUnitInterstitialController::Awake() {
    miningUnit = GetComponent<MiningUnit>();
    backPack = GetComponent<BackPackController>();
    // The callback holds a Ref and tests it, so an event arriving after this component is gone
    // does nothing.
    platform::Ref<MiningUnitInterstitialController> self(this);
    if (miningUnit)
        mineSubscription = miningUnit->OnMine.Subscribe([self](const MiningResult& result) {
            if (self) self->OnMine(result);
        });
    FindLevelServices();
}

void MiningUnitInterstitialController::OnDestroy() {
    mineSubscription.Reset();
    timePassedSubscription.Reset();
}

void MiningUnitInterstitialController::FindLevelServices() {
    // A service already found is kept; one that was absent in Awake is looked up again on later
    // calls.
    if (!miningController) miningController = InGameContext::Find<MiningController>();
    if (!dropItemController) dropItemController = InGameContext::Find<DropItemController>();
}

void MiningUnitInterstitialController::OnMine(const MiningResult& result) {
    if (!result.Successes || !result.ThingConfig) return;
    FindLevelServices();
    // Returning here leaves the previously remembered kind in place.
    if (dropItemController && dropItemController->IsConvertableThing(result.ThingConfig)) return;
    lastMiningItemConfig = result.ThingConfig;
    TryShowInterstitial();
}

void MiningUnitInterstitialController::TryShowInterstitial() {
    InterstitialsController* interstitials = Game::InterstitialsController();
    if (!interstitials || !backPack) return;
    if (platform::Time::time() < interstitials->NextAllowShowInterstitialTime()) return;
    if (interstitials->NarrativeDisableValue() || !interstitials->info.showOnMine) return;
    InterstitialType type = InterstitialType::Mining;
    if (!Tovik::isInterstitialAvailable(InterstitialsController::GetPlaceName(type), 0)) return;
    if (backPack->FreeSlotsCount() < interstitials->CountFreeBackpackSlotsToShow()) return;
    platform::Ref<MiningUnitInterstitialController> self(this);
    // Subscribed before the show call, so a result raised during that call is not missed.
    timePassedSubscription = interstitials->OnInterstitialTimePassed.Subscribe([self](int seconds) {
        if (self) self->OnInterstitialTimePassed(seconds);
    });
    interstitials->ShowInterstitial(type);
}

void MiningUnitInterstitialController::OnInterstitialTimePassed(int seconds) {
    // Dropped first, so one advertisement pays out once.
    timePassedSubscription.Reset();
    // The kind is read at payout time, so ClearAdsMiningItem called while the advertisement runs
    // cancels the reward.
    ThingConfig* kind = lastMiningItemConfig;
    if (!kind || seconds <= 0 || !backPack) return;
    platform::Transform* body = transform();
    int added = 0;
    // For 30 seconds and a backpack that fills after 12 things, added ends at 12, and that count,
    // not 30, is what the zone is asked to give up.
    for (; added < seconds && backPack->FreeSlotsCount() > 0; ++added)
        backPack->AddThing(kind->CrateOne(body->position(), body->rotation(), platform::Vectors::one), false);
    // What was handed over comes out of the zone, also when the backpack filled up on the way.
    FindLevelServices();
    if (!miningController || added == 0) return;
    if (IMiningZone* zone = miningController->FindClosest(kind, body->position()))
        zone->RemoveCount(miningUnit.Get(), kind, added);
}
