/*
 * Runs the backpack offer as a cycle: Update counts down and shows the model, a touch by the
 * player opens the popup or the world button, and Deactivate shrinks the offer and restarts the
 * countdown. Start must pass all its checks before the cycle begins, since inert stays set until
 * its last line. A boost gained by the player comes back through OnAspectAdded, which withdraws
 * the offer whatever granted it.
 */
#include "world/boosts/BackPackSpawner.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/states/IActiveQuest.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/RewardedController.h"
#include "progression/boosts/BackpackAspectConfig.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/widgets/RewardedFlowingUIElement.h"
#include "world/boosts/OfferAppearance.h"

#include <string>

BLOCKYARD_REGISTER(BackPackSpawner);

using RewardType = RewardedController::RewardType;
using platform::Tweens;

namespace {}

void BackPackSpawner::Awake() {
    if (!selfCollider) selfCollider = GetComponent<platform::SphereCollider>();
    // Nothing can be touched or seen until Update brings the offer out.
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetEnabled(false);
    if (platform::Animator* animator = selfAnimator.Get()) animator->SetEnabled(false);
    SetModelShown(false);
}

void BackPackSpawner::Start() {
    GameUIController* ui = GameUIController::Instance();
    adsPanel = ui ? ui->AdsPanel() : nullptr;
    const ::AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
    const ::RewardedController* rewarded = Game::RewardedController();
    // The config is checked here once; OnTriggerEnter reads it unchecked, which holds because
    // isActive can't become true before Start has succeeded.
    if (!bonus || !bonus->RemoteData().UseInGameElements || !rewarded ||
        !rewarded->RewardAvaileable(RewardType::BackPack) || !config) {
        gameObject()->SetActive(false);
        return;
    }
    auto* player = InGameContext::Find<UserUnit>();
    aspectsContainer = player ? player->GetComponent<CharacterAspectsController>() : nullptr;
    // Without a player that carries boosts the object stays on but inert, so its countdown never
    // runs.
    if (!aspectsContainer) return;
    aspectSubscription =
        aspectsContainer->OnAspectAdded.Subscribe([this](BaseAspect* aspect) { OnAspectAdded(aspect); });
    flowingUIElement = RewardedFlowingUIElement::Create(flowingPrefab, transform());
    if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->Deactivate();
    // The remote setting overrules the level's own restriction to the last chain.
    if (rewarded->Info().IgnoreLastChainBehaviour) useOnlyOnLastChain = false;
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetRadius(TRIGGER_RADIUS);
    inert = false;
}

void BackPackSpawner::OnDestroy() {
    aspectSubscription.Reset();
    // The panel's callbacks capture a bare this, so they must not outlive the spawner.
    panelListener.Stop();
}

void BackPackSpawner::Update() {
    if (inert || isActive) return;
    timeToAppear -= platform::Time::deltaTime();
    // The timer keeps falling below zero while the last chain is awaited, so an overdue offer
    // appears on the first frame that the chain is current.
    if (timeToAppear >= 0 || (useOnlyOnLastChain && !IActiveQuest::CurrentLevelOnLastChain())) return;
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetEnabled(true);
    if (platform::Animator* animator = selfAnimator.Get()) animator->SetEnabled(true);
    isActive = true;
    SetModelShown(true);
    if (platform::Transform* model = visualTransform.Get()) {
        // A shrink left from the last withdrawal would otherwise fight the growth over the same
        // scale.
        Tweens::Kill(model);
        model->SetLocalScale(platform::Vector3(0));
        Tweens::ScaleTo(model, 1.0f, OFFER_APPEAR_SECONDS);
    }
}

void BackPackSpawner::OnTriggerEnter(platform::Collider* other) {
    CharacterAspectsController* aspects = aspectsContainer.Get();
    const AdsItemPanel* panel = adsPanel.Get();
    if (!other || !aspects || !isActive || (panel && panel->IsActive())) return;
    // Nor while another window holds the screen (a tutorial's panel, the finish).
    const GameUIController* ui = GameUIController::Instance();
    if (ui && !ui->AbleShowAdsOfferPopup()) return;
    // Other units may carry boosts too; only the player found in Start counts.
    if (other->GetComponent<CharacterAspectsController>() != aspects) return;
    if (aspects->HasAspectOfType(AspectType::Backpack)) {
        // The player already has the boost, so the offer leaves and starts a new wait instead of
        // advertising it.
        Deactivate();
        return;
    }
    // Not while fighting; a character without movement states never fights.
    auto* states = other->GetComponent<UnitMovementStatesController>();
    if (states && states->OnPVEZone()) return;
    if (!firstTrigger) {
        if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) {
            // The button's callback tests this reference, so a press after the spawner is gone
            // does nothing.
            platform::Ref<BackPackSpawner> self(this);
            flowing->Initialize(Tovik::getLocalizedString("X2_E_SIZE", std::to_string(config->Multiplier())),
                                RewardType::BackPack, [self] {
                                    if (self) self->OnPressed();
                                });
            flowing->Show();
        }
        return;
    }
    AdsItemPanel* popup = adsPanel.Get();
    if (!popup) return;
    panelListener.Listen(
        popup, [this] { OnTaken(); }, [this] { OnStartHide(); });
    popup->SetAdsInfo(config, aspects, RewardType::BackPack);
    popup->Show();
    // Cleared only once the popup has been shown; a touch turned away earlier, by a fight or a
    // missing panel, still leaves the popup for the next one.
    firstTrigger = false;
}

void BackPackSpawner::OnTriggerExit(platform::Collider* other) {
    if (other && aspectsContainer && other->GetComponent<CharacterAspectsController>() == aspectsContainer.Get())
        if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->HideIfShown();
}

// Only grants the boost. Withdrawing the offer is left to OnAspectAdded, which hears of the new
// boost through the player's event.
void BackPackSpawner::OnPressed() {
    if (CharacterAspectsController* aspects = aspectsContainer.Get())
        aspects->AddAspect(AspectType::Backpack, true, false);
}

void BackPackSpawner::OnTaken() {
    // Drops the popup's subscriptions first, so its later closing event no longer reaches this
    // offer.
    OnStartHide();
    Deactivate();
    if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->HideIfShown();
}

void BackPackSpawner::OnStartHide() {
    panelListener.Stop();
}

void BackPackSpawner::OnAspectAdded(BaseAspect* aspect) {
    // This also runs while the offer is still hidden: with 10 seconds left and a boost duration of
    // 60, the wait goes back up to 60.
    if (!aspect || aspect->AspectType() != AspectType::Backpack) return;
    if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->Deactivate();
    Deactivate();
}

// May run twice for one boost, from OnAspectAdded and from OnTaken; the second call restarts the
// shrink and sets the same values again.
void BackPackSpawner::Deactivate() {
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetEnabled(false);
    const bool endless = config && config->IsInfinite();
    platform::Ref<BackPackSpawner> self(this);
    // Final step of the withdrawal, run when the shrink ends, or at once when there is no model to
    // shrink.
    auto gone = [self, endless] {
        if (!self) return;
        if (endless) {
            self->gameObject()->SetActive(false);
            return;
        }
        if (platform::Animator* animator = self->selfAnimator.Get()) animator->SetEnabled(false);
        self->SetModelShown(false);
    };
    if (platform::Transform* model = visualTransform.Get()) {
        Tweens::Kill(model);
        Tweens::ScaleTo(model, 0.0f, OFFER_APPEAR_SECONDS).OnComplete(gone);
    } else {
        gone();
    }
    // For an endless boost a showing offer keeps isActive set, which stops Update from counting
    // towards another appearance during the shrink.
    if (endless) return;
    firstTrigger = true;
    isActive = false;
    // The wait starts now, not after the shrink: a duration of 60 brings the offer back once just
    // over 60 seconds of game time have passed, if the chain allows it.
    timeToAppear = config ? config->Duration() : 0;
}

void BackPackSpawner::SetModelShown(bool shown) {
    if (platform::Transform* model = visualTransform.Get()) model->gameObject()->SetActive(shown);
}
