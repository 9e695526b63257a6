/*
 * Runs the offer as a state machine: Idle counts down to the appearance, MoveToPlayer covers the
 * walk, the popup and the extra following time, ReturnToDirt the way home, and Chill the rest
 * there, when the trigger area shows the world button. Update drives the timed steps, while the
 * pig's arrival event, the panel's callbacks and the aspect events drive the others. activeState
 * is separate from the pig's own state and may differ from it: once the aspect is added, this one
 * is Chill and the pig's is Idle.
 */
#include "world/boosts/RidingAnimalController.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "player/units/UserUnit.h"
#include "progression/RewardedController.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/widgets/RewardedFlowingUIElement.h"
#include "world/boosts/OfferAppearance.h"

BLOCKYARD_REGISTER(RidingAnimalController);
BLOCKYARD_REGISTER_METHOD(RidingAnimalController, AddRidingAspect);

using RewardType = RewardedController::RewardType;
using platform::Tweens;

namespace {
// Seconds for the last slide onto the home position.
constexpr float HOME_TIME = 2;
}  // namespace

void RidingAnimalController::Start() {
    const ::RewardedController* rewarded = Game::RewardedController();
    const ::RidingAnimalsController* mounts = Game::RidingAnimalsController();
    // The offer switches itself off without an available reward, a config or a pig, and also when
    // a mount is already active. A missing mounts controller counts as no active mount.
    if (!rewarded || !rewarded->RewardAvaileable(RewardType::PigMount) ||
        (mounts && !mounts->ActiveAnimals().empty()) || !config || !pigAnimal) {
        gameObject()->SetActive(false);
        return;
    }
    // The pig walks in world space.
    pigAnimal->transform()->SetParent(nullptr, true);
    GameUIController* ui = GameUIController::Instance();
    adsPanel = ui ? ui->AdsPanel() : nullptr;
    auto* player = InGameContext::Find<UserUnit>();
    aspectsContainer = player ? player->GetComponent<CharacterAspectsController>() : nullptr;
    // stepping is still false here, so without the player's aspects controller Update does
    // nothing.
    if (!aspectsContainer) return;

    addedSubscription = aspectsContainer->OnAspectAdded.Subscribe([this](BaseAspect* a) { OnAspectAdded(a); });
    removedSubscription = aspectsContainer->OnAspectRemoved.Subscribe([this](BaseAspect* a) { OnAspectRemoved(a); });
    characterTransform = player->transform();
    timeToAppear = config->TimeOutToAppear;
    pigAnimal->gameObject()->SetActive(false);
    arriveSubscription = pigAnimal->OnArriveTarget.Subscribe([this] { OnArriveTarget(); });
    stepping = true;
    // A player who already has the boost skips the countdown: the pig stays hidden until
    // OnAspectRemoved brings it out at home.
    if (aspectsContainer->HasAspectOfType(AspectType::RidingAnimal)) activeState = PigState::Chill;
    rideUIElement = RewardedFlowingUIElement::Create(ridePrefab, transform());
    if (RewardedFlowingUIElement* ride = rideUIElement.Get()) {
        // The button keeps this callback, so it holds a Ref and tests it before use instead of
        // relying on a raw pointer.
        platform::Ref<RidingAnimalController> self(this);
        ride->Initialize(Tovik::getLocalizedString("MEGA_E_SPEED"), RewardType::PigMount, [self] {
            if (self) self->Completed();
        });
        ride->Deactivate();
    }
    if (!selfCollider) selfCollider = GetComponent<platform::SphereCollider>();
    // The constant replaces whatever radius the collider was set up with.
    if (platform::SphereCollider* collider = selfCollider.Get()) collider->SetRadius(TRIGGER_RADIUS);
}

void RidingAnimalController::OnDestroy() {
    // The panel and event callbacks hold a raw pointer to this object, so they are detached before
    // it goes away.
    panelListener.Stop();
    addedSubscription.Reset();
    removedSubscription.Reset();
    arriveSubscription.Reset();
}

bool RidingAnimalController::PanelOpen() const {
    const AdsItemPanel* panel = adsPanel.Get();
    return panel && panel->IsActive();
}

bool RidingAnimalController::AbleShowAds() const {
    const CharacterAspectsController* aspects = aspectsContainer.Get();
    return aspects && !aspects->HasAspectOfType(AspectType::RidingAnimal);
}

void RidingAnimalController::ShowPig(float appearTime) {
    PigAnimal* pig = pigAnimal.Get();
    if (!pig) return;
    // Scaled to zero before activation, so the pig does not show at full size before it grows in.
    pig->transform()->SetLocalScale(platform::Vector3(0));
    pig->gameObject()->SetActive(true);
    // Ends a tween still running on the transform, which would otherwise compete with the new one.
    Tweens::Kill(pig->transform());
    platform::Ref<RidingAnimalController> self(this);
    Tweens::ScaleTo(pig->transform(), 1.0f, appearTime).OnComplete([self] {
        // The walk starts only after the pig has grown in. The state is tested again because the
        // boost may have been added in the meantime, which sets Chill and hides the pig.
        if (!self || !self->pigAnimal || self->activeState != PigState::MoveToPlayer) return;
        self->pigAnimal->AskArriwePlayer(self->characterTransform.Get());
    });
}

void RidingAnimalController::Update() {
    if (!stepping) return;
    const float dt = platform::Time::deltaTime();
    if (activeState == PigState::Idle) {
        timeToAppear -= dt;
        // For a TimeOutToAppear of 60, the pig appears in the first frame in which 60 seconds of
        // frame time have been used up.
        if (timeToAppear > 0) return;
        activeState = PigState::MoveToPlayer;
        ShowPig(OFFER_APPEAR_SECONDS);
    } else if (activeState == PigState::MoveToPlayer && additiveRunTime > 0) {
        // additiveRunTime stays 0 during the walk and while the popup is open, so the pig waits
        // without a limit. OnStartHide sets it, by default to 5, and the pig follows for that many
        // more seconds before it is sent home.
        additiveRunTime -= dt;
        if (additiveRunTime > 0) return;
        additiveRunTime = 0;
        activeState = PigState::ReturnToDirt;
        if (PigAnimal* pig = pigAnimal.Get()) pig->AskReturnHome(transform());
    }
}

void RidingAnimalController::OnArriveTarget() {
    PigAnimal* pig = pigAnimal.Get();
    if (!pig) return;
    if (activeState == PigState::ReturnToDirt) {
        // Chill turns the navigation agent off, so that it does not steer the pig while the tween
        // below moves it.
        pig->SetPigState(PigState::Chill);
        activeState = PigState::Chill;
        Tweens::Kill(pig->transform());
        // The arrival is reported a little short of home, within a squared distance of 0.2 or
        // about 0.45 units; the slide covers the rest.
        Tweens::MoveTo(pig->transform(), transform()->position(), HOME_TIME);
    } else if (activeState == PigState::MoveToPlayer) {
        StartRoutine(ShowPopupWhenAble(this));
    }
}

platform::Routine RidingAnimalController::ShowPopupWhenAble(RidingAnimalController* self) {
    // Levels have no cutscenes yet; a blocking panel makes the pig wait.
    for (;;) {
        // Looked up again on each round, since the routine may wait through many of them.
        GameUIController* ui = GameUIController::Instance();
        AdsItemPanel* panel = self->adsPanel.Get();
        if (ui && panel && ui->AbleShowAdsOfferPopup() && !panel->IsActive()) {
            panel->SetAdsInfo(self->config, self->aspectsContainer.Get(), RewardType::PigMount);
            panel->Show();
            // Listens from the moment the popup is shown until OnStartHide stops it; the routine
            // then ends, so one arrival opens at most one popup.
            self->panelListener.Listen(
                panel, [self] { self->OnTaken(); }, [self] { self->OnStartHide(); });
            co_return;
        }
        // Reached when the UI allows no offer popup or the panel is already in use; the same test
        // is made again after POPUP_RETRY_SECONDS.
        co_await platform::RealSeconds{POPUP_RETRY_SECONDS};
    }
}

void RidingAnimalController::OnTaken() {
    GameUIController* ui = GameUIController::Instance();
    if (ui && config && pigAnimal)
        ui->FlyingUIItemsController().FlyToMounts(config->Sprite, pigAnimal->transform(), true);
    // Taking the offer ends the same way as declining it: the listener stops and, if the pig is
    // still with the player, the extra following time starts.
    OnStartHide();
}

void RidingAnimalController::OnStartHide() {
    panelListener.Stop();
    // If the boost has already been added, the state is Chill and no countdown starts.
    if (activeState == PigState::MoveToPlayer) additiveRunTime = timeToAdditiveRun;
}

void RidingAnimalController::OnAspectAdded(BaseAspect* aspect) {
    if (!aspect || aspect->AspectType() != AspectType::RidingAnimal) return;
    activeState = PigState::Chill;
    if (PigAnimal* pig = pigAnimal.Get()) {
        pig->gameObject()->SetActive(false);
        // Back to Idle so that the later SetPigState(Chill) in OnAspectRemoved is a real change;
        // from Chill it would return early and fire no animation trigger.
        pig->SetPigState(PigState::Idle);
    }
    if (RewardedFlowingUIElement* ride = rideUIElement.Get()) ride->HideIfShown();
    // Nothing after Start turns stepping on again, so the timed appearance and the walk to the
    // player do not repeat; from now on the pig is met at home.
    stepping = false;
}

void RidingAnimalController::OnAspectRemoved(BaseAspect* aspect) {
    if (!aspect || aspect->AspectType() != AspectType::RidingAnimal) return;
    activeState = PigState::Chill;
    PigAnimal* pig = pigAnimal.Get();
    // A pig that is already visible is left where it is.
    if (!pig || pig->gameObject()->activeSelf()) return;
    // Moved before activation, because PigAnimal::OnEnable records the position at that moment as
    // its spawn point.
    pig->transform()->SetPosition(transform()->position());
    pig->gameObject()->SetActive(true);
    pig->SetPigState(PigState::Chill);
    pig->transform()->SetLocalScale(platform::Vector3(0));
    Tweens::ScaleTo(pig->transform(), 1.0f, OFFER_APPEAR_SECONDS);
}

void RidingAnimalController::OnTriggerEnter(platform::Collider* other) {
    if (activeState != PigState::Chill || PanelOpen() || !other || !aspectsContainer) return;
    // Comparing with the stored controller lets the player count and ignores other bodies: theirs
    // is a different one or null, and aspectsContainer is known to be set here. The button is not
    // offered while the boost is running.
    if (other->GetComponent<CharacterAspectsController>() != aspectsContainer.Get() || !AbleShowAds()) return;
    if (RewardedFlowingUIElement* ride = rideUIElement.Get()) ride->Show();
}

void RidingAnimalController::OnTriggerExit(platform::Collider* other) {
    if (activeState != PigState::Chill || PanelOpen() || !other || !aspectsContainer) return;
    // Unlike on entry, AbleShowAds is not asked: the button has to go when the player leaves,
    // whether or not he has the boost.
    if (other->GetComponent<CharacterAspectsController>() != aspectsContainer.Get()) return;
    if (RewardedFlowingUIElement* ride = rideUIElement.Get()) ride->HideIfShown();
}

void RidingAnimalController::Completed() {
    // Only adds the aspect; hiding the pig and the button is left to OnAspectAdded.
    if (CharacterAspectsController* aspects = aspectsContainer.Get())
        aspects->AddAspect(AspectType::RidingAnimal, true, false);
}
