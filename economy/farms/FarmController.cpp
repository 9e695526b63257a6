/*
 * Runs a farm's stock from set-up to saving. Awake readies capacity, lock and landscape zone;
 * Start then finds the player and builds the widgets. Trigger events sort carriers into givers and
 * takers, and Update runs ProceedStep on a timer to move things between them and the pile. Things
 * also arrive without a carrier when an interstitial's seconds are made up. A SeveralFarmers
 * aspect, already held or gained through the offer, leads by OnAspectAdded to one delayed spawn of
 * extra workers.
 */
#include "economy/farms/FarmController.h"

#include "economy/IBuilding.h"
#include "economy/analytics/TovikTutorAnalHelper.h"
#include "economy/backpack/BackPackController.h"
#include "economy/farms/FarmSizePanel.h"
#include "economy/farms/IFarmWorker.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/kit/Tovik.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/ItemsCountSaveData.h"
#include "frame/states/InGameContext.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Graphic.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/ResourceGiverUnit.h"
#include "player/units/UserUnit.h"
#include "progression/AdsBonusBehaviourController.h"
#include "progression/InterstitialsController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/SeveralFarmersAspect.h"
#include "ui/widgets/RewardedFlowingUIElement.h"
#include "ui/widgets/UiObjectInfosPanel.h"

#include <algorithm>

BLOCKYARD_REGISTER(FarmController);

using platform::Vector3;

// Creation

void FarmController::Awake() {
    SavableObjectBase::Awake();
    if (!config || !config->EstimatedThing) platform::Log::Error("FarmController {0}: no config", gameObject()->Name());

    const Vector3 origin = transform()->position();
    // World positions, fixed here once: a farm at (10, 0, 20) gets x 11.5 and 8.5 at z 16 and
    // again at z 24. They do not follow a farm that is moved later.
    sitPoints = {origin + Vector3(1.5f, 0, -4), origin + Vector3(-1.5f, 0, -4), origin + Vector3(1.5f, 0, 4),
                 origin + Vector3(-1.5f, 0, 4)};

    ListenToProcessingTrigger();

    if (InterstitialsController* interstitials = Game::InterstitialsController())
        rewindSubscription = interstitials->OnInterstitialTimePassed.Subscribe([this](int s) { RewindTime(s); });

    upgradesHelper.Initialize(
        UpgradeType::FarmCapacity, [this] { UpdateCapacityIncrease(); }, this);
    // The size panel does not exist until Start, so this call sets the number and the panel update
    // inside it does nothing.
    UpdateCapacityIncrease();

    // The building is found by its interface, so it is cast to a component to reach its game
    // object. The first component there that is a landscape zone decides; with none,
    // landscapeConfig stays null.
    if (auto* building = dynamic_cast<platform::Component*>(GetComponentInParent<IBuilding>(true))) {
        for (auto* component : building->gameObject()->GetComponents<platform::Component>()) {
            if (auto* zone = dynamic_cast<IInLandscapeZone*>(component)) {
                landscapeConfig = zone->CurrentLandscapeZone();
                break;
            }
        }
    }

    lockSubscription = isLocked.OnChange.Subscribe([this](bool locked) { OnChangeIsLocked(locked); });
    // The subscription reports later changes, so the present value is applied by hand.
    OnChangeIsLocked(isLocked.Value());
}

void FarmController::Start() {
    SavableObjectBase::Start();
    ListenToPlayer();
    MakeSizePanel();
    // The pick event needs a name and is dropped when the preferences already hold a key for it.
    if (pickEventName.empty() || platform::Prefs::HasKey("PP_ta-" + pickEventName)) usePickEvent = false;
    BindWorker(defaultFarmer.Get(), 0);
}

// The player and the widget layer come after the farm in a level, so the farm looks for them once all exist.
void FarmController::ListenToPlayer() {
    UserUnit* player = InGameContext::Find<UserUnit>();
    aspectsController = player ? player->GetComponent<CharacterAspectsController>() : nullptr;
    if (CharacterAspectsController* aspects = aspectsController.Get()) {
        aspectSubscription = aspects->OnAspectAdded.Subscribe([this](BaseAspect* aspect) { OnAspectAdded(aspect); });
        // The player may already hold the aspect before this farm subscribes. A null result is
        // harmless, because the cast in OnAspectAdded then fails.
        OnAspectAdded(aspects->GetAspectOfType(AspectType::SeveralFarmers));
        AdsBonusBehaviourController* bonus = Game::AdsBonusBehaviourController();
        // A missing bonus controller counts as permission; only its remote flag can turn the offer
        // off.
        if (!bonus || bonus->RemoteData().UseInGameElements) {
            if (RewardedFlowingUIElement* offer = RewardedFlowingUIElement::Create(flowingPrefab, transform())) {
                offer->Initialize(Tovik::getLocalizedString(OFFER_TEXT_KEY),
                                  RewardedFlowingUIElement::RewardType::SeveralFarmers, [this] { OnPressed(); });
                // The offer waits inactive until ShowAdsBlock.
                offer->Deactivate();
                flowingUIElement = offer;
            }
        }
    }
}

void FarmController::MakeSizePanel() {
    auto* infos = farmPanelPrefab ? InGameContext::Find<UiObjectInfosPanel>() : nullptr;
    platform::GameObject* made = infos ? infos->AddElement(farmPanelPrefab, transform(), true, Vector3(0)) : nullptr;
    farmSizePanel = made ? made->GetComponent<FarmSizePanel>() : nullptr;
    // Filled before it is hidden, so the first Show already has its numbers.
    UpdateFarmSizePanel();
    if (FarmSizePanel* panel = farmSizePanel.Get()) panel->HideImmediatelly();
}

void FarmController::UpdateFarmSizePanel() {
    if (FarmSizePanel* panel = farmSizePanel.Get()) panel->SetValues(StoredCount(), MaxThingsCount());
}

// These callbacks capture this and are held by sources outside the farm, so they have to go before
// the farm does.
void FarmController::OnDestroy() {
    rewindSubscription.Reset();
    aspectSubscription.Reset();
    upgradesHelper.InvokeDestroy();
}

// Ties a worker to this farm: each IFarmWorker component learns the storage, its index and the
// kind, and the backpack is limited to that one kind. Index 0 is the default farmer; extra workers
// count from 1.
void FarmController::BindWorker(platform::GameObject* worker, int index) {
    if (!worker) return;
    for (auto* component : worker->GetComponents<platform::Component>()) {
        if (auto* farmer = dynamic_cast<IFarmWorker*>(component)) farmer->SetStorage(this, index, EstimatedThing());
    }
    if (auto* backpack = worker->GetComponent<BackPackController>())
        backpack->SetEstimatedThings(std::make_shared<std::vector<const ThingConfig*>>(1, EstimatedThing()));
}

int FarmController::WorkerBackpackSize() const {
    platform::GameObject* worker = defaultFarmer.Get();
    auto* backpack = worker ? worker->GetComponentInChildren<BackPackController>(true) : nullptr;
    return backpack ? backpack->DefaultThingsCount() : 0;
}

int FarmController::MaxThingsCount() const {
    return DefaultThingsCount() + capacityIncrease;
}

void FarmController::UpdateCapacityIncrease() {
    // The cast drops the fraction: an upgrade value of 12.9 adds 12 slots.
    capacityIncrease = static_cast<int>(upgradesHelper.UpgradedValue);
    UpdateFarmSizePanel();
}

void FarmController::OnChangeIsLocked(bool locked) {
    if (platform::Text* text = nameText.Get()) text->gameObject()->SetActive(!locked);
}

// Storage

ThingPile::Layout FarmController::PileLayout() const {
    return {.offset = PILE_OFFSET,
            .columns = stuckSize,
            .rows = stuckSize,
            .landing = {.scale = GlobalConstants::Things::STOCK_SIZE, .punchOnEnd = true, .flyTime = std::nullopt}};
}

// Exchange

void FarmController::OnUnitEnter(OnTriggerObserver*, platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    if (!backpack) return;
    (other->GetComponent<ResourceGiverUnit>() ? givers : takers).Add(backpack);
}

// Must pick the list by the same test as OnUnitEnter, or a carrier would be removed from the wrong
// list and stay in the other.
void FarmController::OnUnitExit(OnTriggerObserver*, platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    if (!backpack) return;
    (other->GetComponent<ResourceGiverUnit>() ? givers : takers).Remove(backpack);
}

void FarmController::Update() {
    nextProceedTime -= platform::Time::deltaTime();
    if (nextProceedTime > 0) return;
    // Starts a full delay again without carrying over the overshoot, so a long frame of 0.5 s
    // still makes one step, not two.
    nextProceedTime = proceedDelay;
    ProceedStep();
}

void FarmController::ProceedStep() {
    ThingConfig* kind = EstimatedThing();
    for (const auto& entry : givers.List()) {
        BackPackController* giver = entry.Get();
        // Room is tested again for each giver, since an earlier one may have filled the last slot
        // in this same step. At 49 of 50, one giver delivers and the next keeps its thing.
        if (!giver || StoredCount() >= MaxThingsCount() || giver->IsEmpty() || !giver->ContainsThing(kind)) continue;
        if (ThingPtr thing = giver->GetThing(kind)) AddThing(thing, false);
    }
    // Takers come after givers, so a thing brought in this step can leave in it too. The first
    // step that hands something out reports the pick event, and clearing the flag stops repeats.
    if (takers.GiveEach(*this, kind) > 0 && usePickEvent) {
        TovikTutorAnalHelper::TutorialStep(pickEventName);
        usePickEvent = false;
    }
}

// Extra workers

void FarmController::ShowAdsBlock() {
    // The panel is shown before the early return, as it must appear even when there is no offer to
    // make.
    if (FarmSizePanel* panel = farmSizePanel.Get()) panel->Show();
    RewardedFlowingUIElement* offer = flowingUIElement.Get();
    if (extraUnitsSpawned || !offer) return;
    TovikSceneAnalHelper::TrackRewardedOffer(OFFER_ANALYTICS_NAME);
    offer->Show();
}

void FarmController::HideAdsBlock() {
    if (FarmSizePanel* panel = farmSizePanel.Get()) panel->Hide();
    // Once the extra workers are on their way the offer is left alone here; OnPressed hides it
    // itself.
    if (RewardedFlowingUIElement* offer = flowingUIElement.Get(); offer && !extraUnitsSpawned) offer->Hide();
}

void FarmController::OnPressed() {
    if (CharacterAspectsController* aspects = aspectsController.Get())
        aspects->AddAspect(AspectType::SeveralFarmers, true, false);
    if (RewardedFlowingUIElement* offer = flowingUIElement.Get()) offer->Hide();
}

void FarmController::OnAspectAdded(BaseAspect* aspect) {
    if (auto* farmers = dynamic_cast<SeveralFarmersAspect*>(aspect)) SpawnExtraUnits(farmers->AdditiveFarmersCount());
}

void FarmController::SpawnExtraUnits(int count) {
    if (extraUnitsSpawned) {
        platform::Log::Error("Extra unit already spawned!");
        return;
    }
    // Set before the routine starts, so a second call during the spawn delays is refused.
    extraUnitsSpawned = true;
    StartRoutine(SpawnRoutine(count));
}

platform::Routine FarmController::SpawnRoutine(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait precedes each worker, so three workers appear at about 0.45, 0.9 and 1.35 s.
        co_await platform::Seconds{EXTRA_WORKER_DELAY};
        if (!farmerPrefab) {
            platform::Log::Error("FarmController {0}: no farmerPrefab", gameObject()->Name());
            co_return;
        }
        Vector3 at = transform()->position();
        if (!spawnPoints.empty()) {
            // Workers take the points in turn: with 2 points, workers 0, 1 and 2 use points 0, 1
            // and 0. An empty reference leaves the worker at the farm's own position.
            if (platform::Transform* point = spawnPoints[i % spawnPoints.size()].Get()) at = point->position();
        }
        BindWorker(platform::Instantiate(farmerPrefab, at, platform::IdentityRotation()), i + 1);
    }
}

// Interstitial time

void FarmController::RewindTime(int seconds) {
    // Whole division after the cap: 10 s give 3 things, 200 s count as 100 and give 33, and 2 s
    // give none, so no routine starts.
    const int count = std::min(seconds, MAX_REWIND_SECONDS) / SECONDS_PER_REWOUND_THING;
    if (count > 0) StartRoutine(WaitAndAdd(count));
}

platform::Routine FarmController::WaitAndAdd(int count) {
    // A random wait of at least 0.2 s, in tenths, lets several farms start filling at different
    // moments.
    co_await platform::RealSeconds{static_cast<float>(platform::Random::Range(0, 10)) / 10 + 0.2f};
    for (int i = 0; i < count; ++i) {
        // Tested for every thing, because workers and takers change the stock while the routine
        // runs. A full farm skips that thing, but the loop goes on and may add later ones if room
        // appears.
        if (StoredCount() < MaxThingsCount()) AddNewThing();
        co_await platform::RealSeconds{REWIND_THING_DELAY};
    }
}

void FarmController::AddNewThing() {
    if (ThingPtr thing = MakeThing()) AddThing(thing, false);
}

// Saving

std::string FarmController::GetSaveName() const {
    // The record is named after the config asset, not the game object, which is why farms of one
    // config share it.
    return config ? platform::Resources::NameOf(config) : std::string{};
}

ItemsCountSaveData::Section& FarmController::SectionOf(GameSaveData& data) const {
    return data.Farms;
}
