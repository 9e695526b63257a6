/*
 * Takes one dropped offer through its stages: Activate starts it untouchable, Update makes it
 * collectable after a delay and then runs down its life, and Deactivate shrinks it and switches
 * the object off. The object can be activated again afterwards; isFirstShow is not reset, so the
 * popup opens by itself just once across all its activations. Both ways of taking the boost end in
 * Deactivate.
 */
#include "world/boosts/EnchantedToolsOfferObject.h"

#include "frame/kit/Tovik.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "player/units/UserUnit.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/EnchantedToolsAspectConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/widgets/RewardedFlowingUIElement.h"
#include "world/boosts/OfferAppearance.h"

#include <string>

BLOCKYARD_REGISTER(EnchantedToolsOfferObject);

using RewardType = RewardedController::RewardType;
using platform::Tweens;

namespace {}

void EnchantedToolsOfferObject::Awake() {
    if (!selfCollider) selfCollider = GetComponent<platform::SphereCollider>();
}

void EnchantedToolsOfferObject::OnDestroy() {
    panelListener.Stop();
}

void EnchantedToolsOfferObject::Activate(EnchantedToolsAspectConfig* newConfig) {
    nextDelayToShowPopup = delayToShowPopup;
    // Stays off until the landing delay in Update has run out, so an offer still falling can't be
    // picked up.
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetEnabled(false);
    config = newConfig;
    isActive = false;
    // Without a config the life is zero, and the offer leaves on the first frame after it becomes
    // collectable, unless a popup is open.
    lifeTime = config ? config->LifeTime : 0;
    gameObject()->SetActive(true);
    shown = true;
    GameUIController* ui = GameUIController::Instance();
    adsPanel = ui ? ui->AdsPanel() : nullptr;

    // One world button for the object's life, filled anew at each activation.
    if (!flowingUIElement) flowingUIElement = RewardedFlowingUIElement::Create(flowingPrefab, transform());
    if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) {
        const int multiplier = config ? config->EnchantedMultiplier() : 1;
        platform::Ref<EnchantedToolsOfferObject> self(this);
        flowing->Initialize(Tovik::getLocalizedString("X_RES_DROP", std::to_string(multiplier)),
                            RewardType::EnchantedTool, [self] {
                                if (self) self->OnPressed();
                            });
        // Filled but kept off until a later touch shows it.
        flowing->Deactivate();
    }

    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetRadius(TRIGGER_RADIUS);
    // Stops every tween on the transform, moves included, so a caller must start its own movement
    // after this call.
    Tweens::Kill(transform());
    Tweens::ScaleTo(transform(), 1.0f, OFFER_APPEAR_SECONDS);
}

void EnchantedToolsOfferObject::Update() {
    const float dt = platform::Time::deltaTime();
    transform()->SetLocalRotation(transform()->localRotation() * platform::Euler(0, SPIN_DEGREES_PER_SECOND * dt, 0));
    if (isActive) {
        const AdsItemPanel* panel = adsPanel.Get();
        // The life stands still while the popup is open, so the offer can't expire while the
        // player is deciding.
        if (panel && panel->IsActive()) return;
        lifeTime -= dt;
        if (lifeTime <= 0) Deactivate();
        return;
    }
    // Counts only from a positive value. With the default delay of 1 and frames of 0.25 seconds,
    // the fourth frame reaches zero and makes the offer collectable; its life starts to run on the
    // next frame.
    if (nextDelayToShowPopup > 0) {
        nextDelayToShowPopup -= dt;
        if (nextDelayToShowPopup <= 0) {
            isActive = true;
            if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetEnabled(true);
        }
    }
}

void EnchantedToolsOfferObject::OnTriggerEnter(platform::Collider* other) {
    GameUIController* ui = GameUIController::Instance();
    if (!other || !isActive || !ui || !ui->AbleShowAdsOfferPopup()) return;
    auto* aspects = other->GetComponent<CharacterAspectsController>();
    // Other units may carry boosts as well; only the user's unit may collect.
    if (!aspects || !other->GetComponent<UserUnit>()) return;
    // Remembered for OnPressed, which gets no collider, and for OnTriggerExit, which hides the
    // button only for the same character.
    aspectsContainer = aspects;
    if (aspects->HasAspectOfType(AspectType::EnchantedTools)) {
        Deactivate();
        return;
    }
    if (!isFirstShow) {
        if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->Show();
        return;
    }
    AdsItemPanel* panel = adsPanel.Get();
    // The popup already open for another offer is left alone; the touch counts again once it closes.
    if (!panel || panel->IsActive()) return;
    // Spent only after the panel is known to be free, so a blocked touch doesn't use up the single
    // popup.
    isFirstShow = false;
    panelListener.Listen(
        panel, [this] { OnTaken(); }, [this] { OnStartHide(); });
    panel->SetAdsInfo(config, aspects, RewardType::EnchantedTool);
    panel->Show();
}

void EnchantedToolsOfferObject::OnTriggerExit(platform::Collider* other) {
    if (!other || !aspectsContainer) return;
    if (other->GetComponent<CharacterAspectsController>() != aspectsContainer.Get()) return;
    if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->HideIfShown();
}

void EnchantedToolsOfferObject::OnPressed() {
    if (CharacterAspectsController* aspects = aspectsContainer.Get())
        aspects->AddAspect(AspectType::EnchantedTools, true, false);
    // Nothing here listens for added boosts, so the press itself has to end the offer.
    OnStartHide();
    Deactivate();
}

void EnchantedToolsOfferObject::OnTaken() {
    OnStartHide();
    Deactivate();
}

void EnchantedToolsOfferObject::OnStartHide() {
    panelListener.Stop();
}

void EnchantedToolsOfferObject::Deactivate() {
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetEnabled(false);
    isActive = false;
    // A zero delay keeps Update from making the shrinking offer collectable again.
    nextDelayToShowPopup = 0;
    Tweens::Kill(transform());
    platform::Ref<EnchantedToolsOfferObject> self(this);
    Tweens::ScaleTo(transform(), 0.0f, OFFER_APPEAR_SECONDS).OnComplete([self] {
        if (!self) return;
        // Until the shrink ends the object stays active and shown stays true, so the spawner,
        // which tests the active state, doesn't reuse it halfway through leaving.
        self->shown = false;
        self->gameObject()->SetActive(false);
    });
    if (RewardedFlowingUIElement* flowing = flowingUIElement.Get()) flowing->Deactivate();
}
