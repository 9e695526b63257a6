/*
 * Runs a pile that grants fill in bursts and that steps empty again. Awake settles the grant size
 * and hooks up the pick-up trigger, Start loads the pile and puts a widget on the infos panel, and
 * after that Update calls ProceedStep about every proceedDelay seconds. AddThings starts
 * FillRoutine, which sets nextAskTime; ProceedStep counts it down and reports to the widget.
 * UpdateExampleVisual reads nextAskTime and the pile to decide whether the example shows. The
 * object's own trigger shows and hides the widget for the player, while the processing trigger
 * fills the list of takers.
 */
#include "economy/generators/ResourcesGenerator.h"

#include "economy/analytics/TovikTutorAnalHelper.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/levels/LevelsController.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/remote/ABController.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/ItemsCountSaveData.h"
#include "frame/states/InGameContext.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/ResourceGiverUnit.h"
#include "player/units/UserUnit.h"
#include "progression/RewardedController.h"
#include "ui/widgets/ResourceGeneratorUIElement.h"
#include "ui/widgets/UiObjectInfosPanel.h"

#include <algorithm>
#include <array>

BLOCKYARD_REGISTER(ResourcesGenerator);

using platform::Vector3;

namespace {
// The generator count of the remote A/B data for the player's level; -1 when there is none.
int RemoteGrant() {
    ABController* ab = Game::AbController();
    LevelsController* levels = Game::LevelsController();
    PlayerData* player = Game::PlayerData();
    if (!ab || !levels || !player) return -1;
    return ab->RemoteData().GetGeneratorsCost(levels->GetVisualLevelId(player->CurrentLevelIndex()));
}

bool IsPlayer(platform::Collider* other) {
    return other && other->GetComponent<UserUnit>();
}
}  // namespace

// Creation

void ResourcesGenerator::Awake() {
    SavableObjectBase::Awake();
    if (!thingConfig) platform::Log::Error("ResourcesGenerator {0}: no thingConfig", gameObject()->Name());

    const int remote = ignoreRemoteData ? -1 : RemoteGrant();
    // Missing, zero and negative remote values leave the serialized numbers as they are.
    if (remote > 0) {
        // A larger remote grant raises the capacity by the same difference, so the room beyond one
        // grant is kept: with 50 per grant, a capacity of 100 and a remote 80, the capacity
        // becomes 130. A smaller one, say 30, leaves it at 100. The difference needs the old
        // itemPerAsk, which is why that is overwritten last.
        if (remote > itemPerAsk) maxItemsCount += remote - itemPerAsk;
        itemPerAsk = remote;
    }

    ListenToProcessingTrigger();

    if (thingConfig && thingConfig->DynamicVisualPrefab && visualExampleTransform) {
        exampleVisual = ObjectsPool::Pop(thingConfig->DynamicVisualPrefab, visualExampleTransform.Get(), Vector3(0),
                                         platform::IdentityRotation());
        // Stays inactive until UpdateExampleVisual finds the pile empty and no cool-down running;
        // Start makes the first such check once the pile is loaded.
        if (platform::GameObject* example = exampleVisual.Get()) example->SetActive(false);
    }
}

void ResourcesGenerator::Start() {
    // Switched off, it loads nothing: no pile stands where no generator is, and its record stays as it was saved.
    RewardedController* rewarded = Game::RewardedController();
    if (rewarded && !rewarded->RewardAvaileable(RewardedController::RewardType::GenerateResources)) {
        gameObject()->SetActive(false);
        return;
    }
    // Loading cuts the saved count to Capacity(), so Awake must have raised maxItemsCount before
    // this point.
    SavableObjectBase::Start();
    auto* infos = uiPrefab ? InGameContext::Find<UiObjectInfosPanel>() : nullptr;
    if (infos) {
        if (!targetTransform) targetTransform = transform();
        platform::GameObject* made = infos->AddElement(uiPrefab, targetTransform.Get(), true, Vector3(0));
        if (auto* widget = made ? made->GetComponent<ResourceGeneratorUIElement>() : nullptr) {
            auto* zone = GetComponent<InLandscapeZoneBuilding>();
            widget->Initialize(this, RewardedController::RewardType::GenerateResources,
                               zone ? zone->CurrentLandscapeZone() : nullptr);
            widget->HideImmediatelly();
            uiInfoElement = widget;
        }
    }
    UpdateExampleVisual();
    // The first pick-up is reported as a tutorial step. An empty name, or a preference key already
    // stored for it, switches the report off here; otherwise ProceedStep switches it off after its
    // first hand-out.
    if (pickEventName.empty() || platform::Prefs::HasKey("PP_ta-" + pickEventName)) usePickEvent = false;
}

platform::Sprite* ResourcesGenerator::Icon() const {
    return thingConfig && !thingConfig->Icon.empty() ? platform::Resources::Load<platform::Sprite>(thingConfig->Icon)
                                                     : nullptr;
}

bool ResourcesGenerator::IsFilling() const {
    return platform::Routines::IsRunning(filling);
}

// Storage

ThingPile::Layout ResourcesGenerator::PileLayout() const {
    return {.offset = itemStockOffset,
            .columns = stuckSize,
            .rows = stuckSize,
            .landing = {.scale = itemStockSize, .punchOnEnd = false, .flyTime = std::nullopt}};
}

void ResourcesGenerator::OnPileChanged(bool added) {
    if (!added) UpdateExampleVisual();
}

// Grants

void ResourcesGenerator::AddThings() {
    // The test is about room for a whole grant, and nextAskTime plays no part in it. With 100
    // places and 50 per grant, 50 stored things still allow a grant and 51 do not.
    if (!AbleAddThings()) return;
    filling = StartRoutine(FillRoutine());
}

platform::Routine ResourcesGenerator::FillRoutine() {
    if (!AbleAddThings()) co_return;
    UpdateExampleVisual();
    for (int i = 0; i < itemPerAsk; ++i) {
        if (ThingPtr thing = MakeThing()) AddThing(thing, false);
        // The cool-down starts with the first thing, not after the last, so it already runs while
        // the rest of the grant lands.
        if (i == 0) StartCoolDown();
        // A pause follows each full burst: 50 things come as five bursts of 9 and a rest of 5,
        // with five pauses of 0.45 s, so about 2.25 s in all.
        if ((i + 1) % BURST_SIZE == 0) co_await platform::RealSeconds{BURST_DELAY};
    }
}

void ResourcesGenerator::StartCoolDown() {
    nextAskTime = delayBetweenAsks;
    if (ResourceGeneratorUIElement* widget = uiInfoElement.Get()) widget->ShowDelay(nextAskTime);
}

// Restarts the cool-down from its full length and shows it on the widget; the pile and the example
// are not touched.
void ResourcesGenerator::UpdateVisual() {
    StartCoolDown();
}

void ResourcesGenerator::UpdateExampleVisual() {
    platform::GameObject* example = exampleVisual.Get();
    if (!example) return;
    const bool wanted = IsEmpty() && nextAskTime <= 0;
    // The activeSelf tests let this be called at will: the pop starts on the change from hidden to
    // shown and is not restarted by later calls.
    if (wanted && !example->activeSelf()) {
        example->transform()->SetLocalScale(Vector3(0));
        example->SetActive(true);
        platform::Tweens::ScaleTo(example->transform(), Vector3(1), EXAMPLE_POP_TIME);
    } else if (!wanted && example->activeSelf()) {
        // An unfinished pop is stopped first, so that it does not go on scaling a hidden object.
        platform::Tweens::Kill(example->transform());
        example->SetActive(false);
    }
}

// Areas and hand-out

void ResourcesGenerator::OnTriggerEnter(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ResourceGeneratorUIElement* widget = uiInfoElement.Get()) widget->Show();
    TovikSceneAnalHelper::TrackRewardedOffer(OFFER_ANALYTICS_NAME);
}

void ResourcesGenerator::OnTriggerExit(platform::Collider* other) {
    if (!IsPlayer(other)) return;
    if (ResourceGeneratorUIElement* widget = uiInfoElement.Get()) widget->Hide();
}

void ResourcesGenerator::OnUnitEnter(OnTriggerObserver*, platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    // Backpacks of resource givers stay out of the list. OnUnitExit needs no such test, because
    // removing an absent entry changes nothing.
    if (backpack && !other->GetComponent<ResourceGiverUnit>()) takers.Add(backpack);
}

void ResourcesGenerator::OnUnitExit(OnTriggerObserver*, platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    if (backpack) takers.Remove(backpack);
}

void ResourcesGenerator::Update() {
    nextProceedTime -= platform::Time::deltaTime();
    // At most one step runs per frame; time beyond zero is not carried over, since ProceedStep
    // sets the wait afresh.
    if (nextProceedTime > 0) return;
    ProceedStep();
}

void ResourcesGenerator::ProceedStep() {
    ResourceGeneratorUIElement* widget = uiInfoElement.Get();
    if (nextAskTime > 0) {
        // Counted in steps and not in frame time: a cool-down of 60 s at 0.2 s a step takes about
        // 300 steps.
        nextAskTime -= proceedDelay;
        if (nextAskTime > 0) {
            if (widget) widget->UpdateTimer(nextAskTime);
        } else {
            // Reached once per cool-down, on the step that brings nextAskTime to zero or below;
            // later steps skip the whole block until a new cool-down starts.
            if (widget) widget->ProceedAfterTimer();
            UpdateExampleVisual();
        }
    }
    nextProceedTime = proceedDelay;
    if (takers.GiveEach(*this, thingConfig) > 0 && usePickEvent) {
        TovikTutorAnalHelper::TutorialStep(pickEventName);
        usePickEvent = false;
    }
    // The same condition as AbleAddThings, tested after the hand-out so that places freed in this
    // step already count.
    if (widget && itemPerAsk + StoredCount() <= maxItemsCount) widget->ProceedAbleGetThing();
}

// Saving

std::string ResourcesGenerator::GetSaveName() const {
    return SAVE_PREFIX + (thingConfig ? platform::Resources::NameOf(thingConfig) : std::string{});
}

ItemsCountSaveData::Section& ResourcesGenerator::SectionOf(GameSaveData& data) const {
    return data.ResourceGenerators;
}
