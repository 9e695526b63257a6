/*
 * Turns stocks of input things into output things and trades both with carriers that stand in its
 * triggers. Awake builds the look, the stocks and the subscriptions; OnEnable starts the
 * production and effect routines. Trigger events start one transfer routine per backpack, which
 * fills allInThings or empties allOutThings, while ProductionRoutine consumes the one and adds to
 * the other. CanProductItems is the shared test for whether a cycle may run. Stocks, anchors and
 * recipe lines are matched by index, and the save record holds just the counts in that same order.
 */
#include "economy/factories/FactoryController.h"

#include "economy/IBuilding.h"
#include "economy/backpack/BackPackController.h"
#include "economy/backpack/IAdsMiningItemHolder.h"
#include "economy/factories/FactoryIcon.h"
#include "economy/factories/FactoryVisual.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingPositionHelper.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/GlobalConstants.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/save/FactorySaveData.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/UserUnit.h"
#include "progression/InterstitialsController.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "ui/widgets/FactoryProgressbar.h"
#include "ui/widgets/UiObjectInfosPanel.h"

#include <algorithm>
#include <cfloat>
#include <limits>

BLOCKYARD_REGISTER(FactoryController);

using platform::Vector3;

namespace {
constexpr int PILE_COLUMNS = 3;
constexpr int PILE_ROWS = 3;
const Vector3 VISUAL_REST{0, 0.6f, 0};
}  // namespace

// Queries

ThingConfig* FactoryController::FirstInThingConfig() const {
    // Null without a recipe or for a recipe that needs no input.
    return factoryConfig && !factoryConfig->InInfos.empty() ? factoryConfig->InInfos[0].Thing : nullptr;
}

int FactoryController::CalculateAllThings(const Stocks& stocks) {
    int count = 0;
    for (const Stock& stock : stocks)
        count += static_cast<int>(stock.things.size());
    return count;
}

Vector3 FactoryController::InThingsPosition() const {
    // Reads the first position of the first set, or the factory's own position when there is none.
    Vector3 offset =
        !inPositions.empty() && !inPositions[0].Positions.empty() ? inPositions[0].Positions[0] : Vector3(0);
    return transform()->position() + offset;
}

Vector3 FactoryController::OutThingsPosition() const {
    Vector3 offset =
        !outPositions.empty() && !outPositions[0].Positions.empty() ? outPositions[0].Positions[0] : Vector3(0);
    return transform()->position() + offset;
}

bool FactoryController::CanProductItems() const {
    if (!factoryConfig) return false;
    for (size_t i = 0; i < factoryConfig->InInfos.size(); ++i) {
        // A line without a stock counts as holding nothing, so a recipe read before the stocks
        // exist is refused if it needs input.
        int held = i < allInThings.size() ? static_cast<int>(allInThings[i].things.size()) : 0;
        if (held < factoryConfig->InInfos[i].Count) return false;
    }
    for (size_t i = 0; i < factoryConfig->OutInfos.size(); ++i) {
        int held = i < allOutThings.size() ? static_cast<int>(allOutThings[i].things.size()) : 0;
        // The limit decides whether a cycle may start, not how it ends: with 9 held, a limit of 10
        // and a count of 3, the stack reaches 12.
        if (held >= factoryConfig->OutInfos[i].MaxThingsInStack) return false;
    }
    return true;
}

int FactoryController::EstimatedThingsOnOut() const {
    // A recipe without inputs has nothing to limit its cycles, so a fixed number stands in.
    int cycles = NO_INPUT_CYCLES;
    if (factoryConfig && !factoryConfig->InInfos.empty()) {
        cycles = std::numeric_limits<int>::max();
        for (size_t i = 0; i < factoryConfig->InInfos.size(); ++i) {
            int held = i < allInThings.size() ? static_cast<int>(allInThings[i].things.size()) : 0;
            // At least 1, so a line with count 0 does not divide by zero.
            int count = std::max(1, factoryConfig->InInfos[i].Count);
            // The scarcest input decides: 7 held at 2 per cycle gives 3, 4 held at 1 gives 4, so 3
            // cycles are possible.
            cycles = std::min(cycles, held / count);
        }
    }
    return OutThingsCount() + cycles;
}

float FactoryController::CalculateProductionTime() const {
    float delay = factoryConfig ? factoryConfig->ProductionDelay : 0;
    // The bonus period replaces the recipe's delay, and the upgrade factor then multiplies either
    // one: a period of 2 at factor 0.8 lasts 1.6 seconds.
    float period = advertisementModule ? advertisementModule->CalculateProductionTime(delay) : delay;
    return period * productionAcceleration;
}

float FactoryController::ProgressFactor() const {
    float period = CalculateProductionTime();
    if (period <= 0) return 0;
    // The period can change while a cycle is running. With 2 seconds left and a new period of 1
    // the raw value is -1, hence the clamp.
    return std::clamp(1 - currentProgressTime / period, 0.0f, 1.0f);
}

// Creation

void FactoryController::Awake() {
    SavableObjectBase::Awake();
    isInitialized = true;
    if (!factoryConfig) platform::Log::Error("FactoryController {0}: no factoryConfig", gameObject()->Name());

    size_t inLines = factoryConfig ? factoryConfig->InInfos.size() : 0;
    size_t outLines = factoryConfig ? factoryConfig->OutInfos.size() : 0;
    using Sizes = GlobalConstants::Things;
    // A single line gets the large pile; two or more get the smaller spacing and size. FillStocks
    // and the transfer routines use these values, so they are set before any thing is placed.
    inOffset = inLines < 2 ? Sizes::STOCK_OFFSET : Sizes::LITTLE_STOCK_OFFSET;
    inStockSize = inLines < 2 ? Sizes::STOCK_SIZE : Sizes::LITTLE_STOCK_SIZE;
    outOffset = outLines < 2 ? Sizes::STOCK_OFFSET : Sizes::LITTLE_STOCK_OFFSET;
    outStockSize = outLines < 2 ? Sizes::STOCK_SIZE : Sizes::LITTLE_STOCK_SIZE;

    InitializeVisuals();
    InitializeAllThings();

    // The player's transform is that of its backpack's character.
    platform::Transform* player = nullptr;
    for (BackPackController* backpack : platform::Scene::FindObjectsOfType<BackPackController>(true)) {
        // Other characters may carry backpacks too; the advertisement offer follows the one of
        // type UserUnit.
        if (backpack->ThingContainerType() == ThingContainerType::UserUnit) {
            player = backpack->transform();
            break;
        }
    }
    IBuilding* building = GetComponentInParent<IBuilding>(true);
    std::string buildingName = building ? building->BuildingName() : "";
    // The cast of a null building gives null, so a factory outside any building skips the search
    // and has no zone.
    if (auto* buildingPart = dynamic_cast<platform::Component*>(building)) {
        for (auto* component : buildingPart->gameObject()->GetComponents<platform::Component>()) {
            if (auto* zone = dynamic_cast<IInLandscapeZone*>(component)) {
                landscapeConfig = zone->CurrentLandscapeZone();
                break;
            }
        }
    }
    // The preference key is built from the building name, so renaming a building loses track of a
    // stored bonus.
    advertisementModule =
        std::make_unique<AdvertesimentModule>(advertisementModuleConfig, player, transform(), "Fac" + buildingName);
    usedSubscription = advertisementModule->OnUsed.Subscribe([this] { OnAdverstiseUsed(); });
    advertisementModule->ShowOffer(transform(), landscapeConfig);

    positionManager = InGameContext::Find<ThingsPositionManager>();

    if (inThingsTrigger) ListenTrigger(inThingsTrigger.Get(), "acceptor is not triger!", true);
    if (outThingTrigger) ListenTrigger(outThingTrigger.Get(), "giveAway is not triger!", false);

    if (InterstitialsController* interstitials = Game::InterstitialsController())
        rewindSubscription = interstitials->OnInterstitialTimePassed.Subscribe([this](int s) { RewindTime(s); });

    if (progressbarPrefab) {
        if (auto* panel = InGameContext::Find<UiObjectInfosPanel>()) {
            platform::GameObject* widget = panel->AddElement(progressbarPrefab, transform(), false);
            progressbar = widget;
            if (auto* bar = widget ? widget->GetComponent<FactoryProgressbar>() : nullptr) bar->Init(this);
            if (widget) widget->SetActive(false);
        }
    }

    if (platform::GameObject* hidden = gameObjectToDeactivate.Get()) hidden->SetActive(false);

    // Read once now; OnUpgradeIncreased refreshes it when the factory speed upgrade grows.
    productionAcceleration = UpgradeValue();
    if (CharacterUpgradesController* upgrades = Game::CharacterUpgradesController())
        upgradeSubscription = upgrades->OnUpgradeIncreased.Subscribe([this](UpgradeType t) { OnUpgradeIncreased(t); });

    lockSubscription = isLocked.OnChange.Subscribe([this](bool locked) { OnChangeIsLocked(locked); });
    // Applied by hand once, so the name text matches the current state before any change is
    // reported.
    OnChangeIsLocked(isLocked.Value());
}

void FactoryController::Start() {
    SavableObjectBase::Start();
    // Again for a level whose widget layer comes after the factory.
    if (advertisementModule) advertisementModule->ShowOffer(transform(), landscapeConfig);
    if (InterstitialsController* interstitials = Game::InterstitialsController())
        countThingsToShowAds = interstitials->CountPutResourcesToShow();
    // With a stored bonus the factory already runs at the bonus period, so it takes on the look
    // and skips the aspect subscription, which would merely switch the same bonus on.
    if (advertisementModule && advertisementModule->BonusActive()) {
        currentProgressTime = 0;
        ApplyEnchantedLook();
        return;
    }
    UserUnit* player = InGameContext::Find<UserUnit>();
    auto* aspects = player ? player->GetComponent<CharacterAspectsController>() : nullptr;
    if (!aspects) return;
    aspectSubscription = aspects->OnAspectAdded.Subscribe([this](BaseAspect* aspect) { OnAspectAdded(aspect); });
    // Covers an aspect gained before this factory started; a null result is ignored by the
    // handler.
    OnAspectAdded(aspects->GetAspectOfType(AspectType::UpgradeSeveralFactories));
}

void FactoryController::Update() {
    if (advertisementModule) advertisementModule->CustomUpdate(platform::Time::deltaTime());
}

// The routines end with the object's activity, so they start on every enable.
void FactoryController::OnEnable() {
    StartRoutine(ProductionRoutine());
    StartRoutine(WorkEffectRoutine());
}

void FactoryController::OnDisable() {
    // The production routine ends with the object's activity and cannot hide the bar itself.
    SetProgressbarShown(false);
}

void FactoryController::OnDestroy() {
    rewindSubscription.Reset();
    upgradeSubscription.Reset();
    aspectSubscription.Reset();
    usedSubscription.Reset();
    // Released here, while the object is being torn down, so the offer widget goes without waiting
    // for the module's destructor.
    if (advertisementModule) advertisementModule->Release();
    if (platform::GameObject* widget = progressbar.Get()) {
        // The bar was initialized with a pointer to this factory, so it is cleared before the
        // widget is removed.
        if (auto* bar = widget->GetComponent<FactoryProgressbar>()) bar->Init(nullptr);
        if (auto* panel = InGameContext::Find<UiObjectInfosPanel>()) panel->RemoveElement(widget);
    }
}

float FactoryController::UpgradeValue() const {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    return upgrades ? upgrades->GetUpgradeCharacteristicsValue(UpgradeType::FactorySpeed) : 1.0f;
}

void FactoryController::OnUpgradeIncreased(UpgradeType type) {
    // Takes effect from the next cycle, as a running cycle has already set its countdown.
    if (type == UpgradeType::FactorySpeed) productionAcceleration = UpgradeValue();
}

void FactoryController::OnChangeIsLocked(bool locked) {
    if (platform::Text* text = factoryNameText.Get()) text->gameObject()->SetActive(!locked);
}

void FactoryController::ListenTrigger(platform::Collider* trigger, const char* error, bool input) {
    // Reported without stopping: the observer is attached and subscribed either way.
    if (!trigger->isTrigger()) platform::Log::Error("{0}", error);
    auto* observer = trigger->GetComponent<OnTriggerObserver>();
    // An observer already on the object is reused, so other listeners on the same trigger keep
    // theirs.
    if (!observer) observer = trigger->gameObject()->AddComponent<OnTriggerObserver>();
    if (input) {
        triggerSubscriptions.push_back(observer->OnEnter.Subscribe(
            [this](OnTriggerObserver* o, platform::Collider* c) { OnAcceptorEnter(o, c); }));
        triggerSubscriptions.push_back(
            observer->OnExit.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnAcceptorExit(o, c); }));
    } else {
        triggerSubscriptions.push_back(observer->OnEnter.Subscribe(
            [this](OnTriggerObserver* o, platform::Collider* c) { OnGiveAwayEnter(o, c); }));
        triggerSubscriptions.push_back(
            observer->OnExit.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnGiveAwayExit(o, c); }));
    }
}

// Visuals

void FactoryController::InitializeVisuals() {
    // Both Awake and Load call this; once the input anchors are filled, a further call ends here.
    if (!inSpawnPositions.empty() || !factoryConfig) return;
    DrawOnPositions(factoryConfig->InInfos, inPositions, true, factoryConfig->ArrowColor);
    DrawOnPositions(factoryConfig->OutInfos, outPositions, false, factoryConfig->ArrowColor);
    if (factoryConfig->VisualPrefab) {
        platform::GameObject* look = platform::Instantiate(factoryConfig->VisualPrefab, factoryVisualAnchor.Get());
        if (look) visual = look->GetComponent<FactoryVisual>();
    }
    if (platform::Material* ground = factoryConfig->GroundMaterial) {
        for (const auto& renderer : groundRenderers) {
            if (!renderer) continue;
            // The whole list is written back with slot 0 replaced, so the renderer's other
            // materials stay. An empty list first gets one slot to write to.
            std::vector<platform::Material*> slots = renderer->sharedMaterials();
            if (slots.empty()) slots.push_back(nullptr);
            slots[0] = ground;
            renderer->SetSharedMaterials(slots);
        }
    }
}

// Places one icon per recipe line and records where that line's things pile up. The set whose
// position count equals the number of lines is used; without a match the first set is tried, and
// if its size differs from the number of lines a plain row is made from its first point.
void FactoryController::DrawOnPositions(const std::vector<ProductionInfo>& lines,
                                        const std::vector<FactoryVisualIconPosition>& sets, bool useIn,
                                        const platform::Color& tint) {
    const int n = static_cast<int>(lines.size());
    std::vector<Vector3>& anchors = useIn ? inSpawnPositions : outSpawnPositions;
    anchors.clear();
    if (n == 0) return;
    const FactoryVisualIconPosition* chosen = nullptr;
    for (const FactoryVisualIconPosition& set : sets) {
        if (set.Count() == n) {
            chosen = &set;
            break;
        }
    }
    if (!chosen && !sets.empty()) chosen = &sets[0];
    std::vector<Vector3> offsets = chosen ? chosen->Positions : std::vector<Vector3>{};
    if (static_cast<int>(offsets.size()) != n) {
        platform::Log::Error("Error while try to set icons!");
        Vector3 first = offsets.empty() ? Vector3(0) : offsets[0];
        offsets.clear();
        // The row runs along z, one unit apart and centered on the first point: three lines lie at
        // +1, 0 and -1, two at +0.5 and -0.5.
        for (int i = 0; i < n; ++i)
            offsets.push_back(first + Vector3(0, 0, (n - 1) * 0.5f - i));
    }
    Vector3 origin = transform()->position();
    for (int i = 0; i < n; ++i) {
        if (iconPrefab) {
            platform::GameObject* icon = platform::Instantiate(iconPrefab, transform());
            if (icon) {
                icon->transform()->SetPosition(origin + offsets[i]);
                if (auto* component = icon->GetComponent<FactoryIcon>()) component->Initialize(lines[i], useIn, tint);
            }
        }
        // Anchors are world points taken at this moment, so a factory moved later would keep the
        // old ones. One is added for each line even without an icon, which keeps the indices in
        // step with the recipe.
        anchors.push_back(origin + offsets[i] + Vector3(0, spawnPositionsYOffset, 0));
    }
}

void FactoryController::ApplyEnchantedLook() {
    // No test of factoryConfig is needed, because a look is created solely after InitializeVisuals
    // has checked it.
    if (FactoryVisual* look = visual.Get()) look->SetEnchantedMaterial(factoryConfig->VisualEnchantedMaterial);
}

void FactoryController::SetProgressbarShown(bool shown) {
    if (platform::GameObject* widget = progressbar.Get()) {
        // Called on each cycle and each poll, so the widget is touched just when its state
        // differs.
        if (widget->activeSelf() != shown) widget->SetActive(shown);
    }
}

void FactoryController::OnAdverstiseUsed() {
    // Ends a cycle in progress: the countdown finds 0 after the next frame and produces at once,
    // and the following cycle uses the bonus period.
    currentProgressTime = 0;
    ApplyEnchantedLook();
}

void FactoryController::OnAspectAdded(BaseAspect* aspect) {
    // Also called with null from Start when the player has no such aspect.
    if (!aspect || aspect->AspectType() != AspectType::UpgradeSeveralFactories) return;
    // Despite its name this turns the bonus on, so the period changes along with the look.
    if (advertisementModule) advertisementModule->Deactivate();
    OnAdverstiseUsed();
}

// Stocks

FactoryController::Stocks FactoryController::InitializeListOfThings(Stocks stocks,
                                                                    const std::vector<ProductionInfo>& lines) {
    // Stocks that already exist are handed back with their things, so Load after Awake does not
    // empty them.
    if (!stocks.empty()) return stocks;
    for (const ProductionInfo& line : lines)
        stocks.push_back({line.Thing, {}});
    return stocks;
}

void FactoryController::InitializeAllThings() {
    if (!factoryConfig) return;
    allInThings = InitializeListOfThings(std::move(allInThings), factoryConfig->InInfos);
    allOutThings = InitializeListOfThings(std::move(allOutThings), factoryConfig->OutInfos);
}

void FactoryController::RemoveInThingsOnProduction() {
    for (size_t i = 0; i < factoryConfig->InInfos.size() && i < allInThings.size(); ++i) {
        std::vector<ThingPtr>& stock = allInThings[i].things;
        // Taken from the back, the last slot filled. The things that remain keep slots 0 upward
        // without gaps, and the next one added fits at the end.
        for (int k = 0; k < factoryConfig->InInfos[i].Count && !stock.empty(); ++k) {
            ThingPtr top = stock.back();
            stock.pop_back();
            top->Destroy(0);
        }
    }
}

void FactoryController::AddOutThingsOnProduction() {
    Vector3 origin = transform()->position();
    for (size_t i = 0; i < factoryConfig->OutInfos.size() && i < allOutThings.size(); ++i) {
        const ProductionInfo& line = factoryConfig->OutInfos[i];
        if (!line.Thing) continue;
        // A line without an anchor piles up at the factory's own position.
        Vector3 anchor = i < outSpawnPositions.size() ? outSpawnPositions[i] : origin;
        std::vector<ThingPtr>& stock = allOutThings[i].things;
        for (int k = 0; k < line.Count; ++k) {
            ThingPtr thing = line.Thing->CrateOne(anchor, platform::IdentityRotation(), outStockSize);
            thing->SetParent(transform());
            // The size before adding is the index of the free slot, so the first thing gets slot
            // 0.
            int slot = static_cast<int>(stock.size());
            // The difference of two world points serves as a local offset, which fits a factory
            // that is neither rotated nor scaled.
            thing->SetLocalPosition((anchor - origin) +
                                    ThingPositionHelper::OutDirectionPill(slot, outOffset, PILE_COLUMNS, PILE_ROWS));
            thing->SetLocalScale(outStockSize);
            thing->PlayCreationTween();
            stock.push_back(thing);
        }
    }
}

// One whole cycle without any waiting. Both callers ask CanProductItems first, as this method does
// not check stocks or limits.
void FactoryController::ProductionStep() {
    RemoveInThingsOnProduction();
    AddOutThingsOnProduction();
}

// Routines

platform::Routine FactoryController::ProductionRoutine() {
    while (true) {
        float period = CalculateProductionTime();
        // A period of 0 or less is refused, since the countdown would be skipped and the loop
        // would produce without ever waiting.
        if (!CanProductItems() || period <= 0) {
            // Logged once, not on every poll; the flag is cleared when a valid cycle begins.
            if (CanProductItems() && !periodErrorLogged) {
                platform::Log::Error("FactoryController {0}: production period {1} refused", GetSaveName(), period);
                periodErrorLogged = true;
            }
            SetProgressbarShown(false);
            co_await platform::RealSeconds{POLL_DELAY};
            continue;
        }
        periodErrorLogged = false;
        SetProgressbarShown(true);
        // The period is fixed for this cycle. It is kept in a field so that ProgressFactor can
        // read it and OnAdverstiseUsed can cut it short.
        currentProgressTime = period;
        while (currentProgressTime > FLT_MIN) {
            co_await platform::NextFrame{};
            // Held at 0 or above: with 0.5 to go and frames of 0.2 seconds it runs 0.3, 0.1, 0 and
            // ends after three frames.
            currentProgressTime = std::max(0.0f, currentProgressTime - platform::Time::deltaTime());
        }
        ProductionStep();
        // Both events follow the finished step, so listeners see the new stocks.
        OnChange.Raise();
        OnProduced.Raise();
    }
}

void FactoryController::DisableEmission(platform::ParticleSystem* particle) {
    if (particle) particle->emission.enabled = false;
}

// Switches the emission only, so particles already out live on.
platform::Routine FactoryController::WorkEffectRoutine() {
    // Read once at the start: a factory without a look ends the routine, and it is tried again on
    // the next enable.
    FactoryVisual* look = visual.Get();
    if (!look) co_return;
    platform::ParticleSystem* work = look->WorkFX.Get();
    platform::ParticleSystem* great = look->GreatFX.Get();
    DisableEmission(work);
    DisableEmission(great);
    // GreatFX is preferred and WorkFX is used without it. Both were switched off above, so the one
    // not chosen stays silent.
    platform::Ref<platform::ParticleSystem> effect = great ? great : work;
    if (!effect) co_return;
    bool working = false;
    while (true) {
        bool now = CanProductItems();
        // The emission is set on a change of state, not on every poll.
        if (now != working) {
            working = now;
            if (platform::ParticleSystem* fx = effect.Get()) fx->emission.enabled = working;
        }
        if (working) {
            if (platform::Transform* anchor = factoryVisualAnchor.Get()) {
                // The jump ends at the rest position, so repeated shaking cannot make the look
                // drift. Jump and shake last as long as the wait below, so one round ends as the
                // next begins.
                platform::Tweens::LocalJumpTo(anchor, VISUAL_REST, 0.1f, 1, POLL_DELAY);
                platform::Tweens::ShakeRotation(anchor, POLL_DELAY, 5.0f, 2, 90, true);
            }
        }
        co_await platform::Seconds{POLL_DELAY};
    }
}

BackPackController* FactoryController::IsUnitGiveToFactory(platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    // Both flags must be on before a carrier may hand things in; taking things out needs just the
    // first.
    return backpack && backpack->AbleGetFromFactory() && backpack->AbleGiveToFactory() ? backpack : nullptr;
}

BackPackController* FactoryController::IsUnitGetFromFactory(platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    return backpack && backpack->AbleGetFromFactory() ? backpack : nullptr;
}

void FactoryController::StopUnitRoutine(RoutineMap& routines, const BackPackController* backpack) {
    auto it = routines.find(backpack->InstanceId());
    if (it == routines.end()) return;
    // Stopped before it is erased, because the map holds the handle needed to stop it.
    StopRoutine(it->second);
    routines.erase(it);
}

bool FactoryController::HasInputRoutine(const BackPackController* backpack) const {
    auto it = inRoutines.find(backpack->InstanceId());
    // An entry alone proves nothing: a routine that has ended by itself stays in the map until the
    // backpack's next enter or exit.
    return it != inRoutines.end() && platform::Routines::IsRunning(it->second);
}

bool FactoryController::HasOutputRoutine(const BackPackController* backpack) const {
    auto it = outRoutines.find(backpack->InstanceId());
    return it != outRoutines.end() && platform::Routines::IsRunning(it->second);
}

void FactoryController::OnAcceptorEnter(OnTriggerObserver*, platform::Collider* other) {
    BackPackController* backpack = IsUnitGiveToFactory(other);
    if (!backpack) return;
    // A second enter without an exit between replaces the old routine, so a backpack never feeds
    // the factory twice as fast.
    StopUnitRoutine(inRoutines, backpack);
    inRoutines[backpack->InstanceId()] = StartRoutine(InputRoutine(backpack));
}

void FactoryController::OnAcceptorExit(OnTriggerObserver*, platform::Collider* other) {
    if (BackPackController* backpack = IsUnitGiveToFactory(other)) StopUnitRoutine(inRoutines, backpack);
}

void FactoryController::OnGiveAwayEnter(OnTriggerObserver*, platform::Collider* other) {
    BackPackController* backpack = IsUnitGetFromFactory(other);
    if (!backpack) return;
    StopUnitRoutine(outRoutines, backpack);
    outRoutines[backpack->InstanceId()] = StartRoutine(OutputRoutine(backpack));
}

void FactoryController::OnGiveAwayExit(OnTriggerObserver*, platform::Collider* other) {
    if (BackPackController* backpack = IsUnitGetFromFactory(other)) StopUnitRoutine(outRoutines, backpack);
}

// Moves things from a carrier into the input stocks, at most one per pass, with InOutDelay between
// passes. The carrier is held as a reference that is tested again after each wait, because it can
// vanish while the routine is suspended. Leaving the trigger stops the routine from outside.
platform::Routine FactoryController::InputRoutine(platform::Ref<BackPackController> carrier) {
    const std::vector<ProductionInfo>& lines = factoryConfig->InInfos;
    auto holdsInputs = [&] {
        int total = 0;
        for (const ProductionInfo& line : lines)
            total += carrier->CountOfThings(line.Thing);
        return total;
    };
    platform::Ref<CharacterSoundsController> sounds = carrier->GetComponent<CharacterSoundsController>();
    // Judged once on arrival: at a threshold of 5, a carrier that comes with 6 inputs is armed and
    // one with 4 is not, whatever it picks up later.
    bool interstitialArmed = holdsInputs() >= countThingsToShowAds;
    Vector3 origin = transform()->position();
    while (carrier) {
        if (!carrier->CanPlace()) {
            co_await platform::NextFrame{};
            continue;
        }
        for (size_t i = 0; i < lines.size() && i < allInThings.size(); ++i) {
            const ProductionInfo& line = lines[i];
            std::vector<ThingPtr>& stock = allInThings[i].things;
            if (carrier->IsEmpty() || !carrier->ContainsThing(line.Thing)) continue;
            // A full line is passed over, so a carrier with several kinds goes on with the next
            // line.
            if (static_cast<int>(stock.size()) >= line.MaxThingsInStack) continue;
            ThingPtr thing = carrier->GetThing(line.Thing);
            if (!thing) continue;
            Vector3 anchor = i < inSpawnPositions.size() ? inSpawnPositions[i] : origin;
            // Computed before the thing joins the stock, so the size is still the index of its
            // free slot.
            Vector3 target = ThingPositionHelper::InDirectionPill(static_cast<int>(stock.size()), inOffset,
                                                                  PILE_COLUMNS, PILE_ROWS) +
                             (anchor - origin);
            if (ThingsPositionManager* flights = positionManager.Get())
                flights->MoveToNewOwner(thing, transform(), target, Vector3(0), inStockSize);
            else {
                thing->SetParent(transform());
                thing->SetLocalPosition(target);
                thing->SetLocalScale(inStockSize);
            }
            // Added as the flight starts, not when it lands. Further things get the next slot, the
            // limit counts those in the air, and production may already use them.
            stock.push_back(thing);
            OnChange.Raise();
            OnPlaced.Raise(thing->Config());
            if (sounds) sounds->PlayDropItem();
            // Ends the pass after one thing. The next pass starts again at the first line, so
            // earlier lines fill up before later ones while the carrier has things for them.
            break;
        }
        // Waits until the carrier has no inputs left. If the controller does not allow the showing
        // yet, the flag stays set and the next pass asks again.
        if (interstitialArmed && carrier && holdsInputs() == 0) {
            InterstitialsController* interstitials = Game::InterstitialsController();
            if (interstitials && interstitials->AbleShow(InterstitialType::PutResources)) {
                interstitialArmed = false;
                if (auto* holder = carrier->GetComponent<IAdsMiningItemHolder>()) holder->ClearAdsMiningItem();
                interstitials->ShowInterstitial(InterstitialType::PutResources);
            }
        }
        co_await platform::Seconds{factoryConfig->InOutDelay};
    }
}

// The counterpart of InputRoutine: it has no break, so one pass can hand over a thing from every
// output line.
platform::Routine FactoryController::OutputRoutine(platform::Ref<BackPackController> carrier) {
    while (carrier) {
        if (!carrier->CanPick()) {
            co_await platform::NextFrame{};
            continue;
        }
        // The carrier is tested for each line, since adding a thing and raising the events runs
        // other code that could remove it.
        for (size_t i = 0; i < allOutThings.size() && carrier; ++i) {
            std::vector<ThingPtr>& stock = allOutThings[i].things;
            if (stock.empty() || !carrier->CanAddThing(stock.back())) continue;
            ThingPtr top = stock.back();
            // Taken off the stock before it is handed over, so the thing is never in both places
            // when the events are raised.
            stock.pop_back();
            carrier->AddThing(top, true);
            OnChange.Raise();
            OnPicked.Raise(top->Config());
        }
        co_await platform::Seconds{factoryConfig->InOutDelay};
    }
}

// Catches up on production for time that passed elsewhere, all in one call. Each cycle is a full
// ProductionStep, so inputs are used up and output limits hold as in normal running.
void FactoryController::RewindTime(int seconds) {
    if (!factoryConfig) return;
    seconds = std::min(seconds, MAX_REWIND_SECONDS);
    float delay = factoryConfig->ProductionDelay;
    float period = advertisementModule ? advertisementModule->CalculateProductionTime(delay) : delay;
    if (period <= 0) {
        if (seconds > 0)
            platform::Log::Error("FactoryController {0}: production period {1} refused", GetSaveName(), period);
        return;
    }
    // Whole cycles count and the rest is dropped: 7 seconds at a period of 2 give 3. The loop
    // stops sooner when an input runs out or an output stack is full.
    int cycles = seconds > 0 ? static_cast<int>(seconds / period) : 0;
    for (int i = 0; i < cycles && CanProductItems(); ++i)
        ProductionStep();
    // Raised once for the whole catch-up, not per cycle.
    OnChange.Raise();
}

// Saving

std::vector<uint16_t> FactoryController::GetItemsCounts(const Stocks& stocks) {
    std::vector<uint16_t> counts;
    // One count per line in recipe order, with no kind stored. Reordering the lines of a recipe
    // would give old counts to other kinds.
    for (const Stock& stock : stocks)
        counts.push_back(static_cast<uint16_t>(stock.things.size()));
    return counts;
}

std::shared_ptr<FactorySaveData> FactoryController::GetFactorySaveData() const {
    auto record = std::make_shared<FactorySaveData>();
    record->InCounts = GetItemsCounts(allInThings);
    record->OutCounts = GetItemsCounts(allOutThings);
    return record;
}

std::string FactoryController::GetSaveName() const {
    if (!uniqueSaveName.empty()) return uniqueSaveName;
    // The recipe's name is the fallback, so two factories with the same recipe need a
    // uniqueSaveName each to keep separate records.
    return factoryConfig ? platform::Resources::NameOf(factoryConfig) : std::string{};
}

int FactoryController::GetMask() {
    return GameSaveData::SectionMask(1);
}

void FactoryController::UpdateSavableData() {
    GameSaveData* data = GetSpecificSaveData();
    if (data && data->Factories) data->AddFactory(GetSaveName(), GetFactorySaveData());
}

void FactoryController::ReportSharedRecord() const {
    const std::string name = GetSaveName();
    for (FactoryController* other : platform::Scene::FindObjectsOfType<FactoryController>(true)) {
        // Comparing the ids makes the later one of a pair report, not both: of ids 4 and 9 sharing
        // a name, just 9 logs.
        if (other != this && other->GetSaveName() == name && other->InstanceId() < InstanceId()) {
            platform::Log::Error("FactoryController {0} and {1} share the record \"{2}\"", other->gameObject()->Name(),
                                 gameObject()->Name(), name);
            return;
        }
    }
}

// Recreates saved things in their piles. Counts beyond the recipe's lines are ignored, and so are
// lines without a kind, so a record from a longer recipe still loads.
void FactoryController::FillStocks(Stocks& stocks, const std::vector<uint16_t>& counts,
                                   const std::vector<Vector3>& anchors, bool input) {
    Vector3 origin = transform()->position();
    float offset = input ? inOffset : outOffset;
    Vector3 size = input ? inStockSize : outStockSize;
    for (size_t i = 0; i < counts.size() && i < stocks.size(); ++i) {
        ThingConfig* kind = stocks[i].config;
        if (!kind) continue;
        Vector3 anchor = i < anchors.size() ? anchors[i] : origin;
        for (int k = 0; k < counts[i]; ++k) {
            ThingPtr thing = kind->CrateOne(origin, platform::IdentityRotation(), size);
            thing->SetParent(transform());
            // Continues from what the stock already holds, so new things go on top of existing
            // ones.
            int slot = static_cast<int>(stocks[i].things.size());
            Vector3 pile = input ? ThingPositionHelper::InDirectionPill(slot, offset, PILE_COLUMNS, PILE_ROWS)
                                 : ThingPositionHelper::OutDirectionPill(slot, offset, PILE_COLUMNS, PILE_ROWS);
            thing->SetLocalPosition(pile + (anchor - origin));
            thing->SetLocalScale(size);
            thing->PlayCreationTween();
            stocks[i].things.push_back(thing);
        }
    }
}

void FactoryController::Load() {
    InitializeVisuals();
    // The stocks need their lines before filling, because FillStocks creates none; the anchors
    // above must be ready for the same reason.
    InitializeAllThings();
    ReportSharedRecord();
    GameSaveData* data = GetSpecificSaveData();
    std::shared_ptr<FactorySaveData> record = data && data->Factories ? data->Factories->Find(GetSaveName()) : nullptr;
    // Without a record the stocks stay as they are and no change is raised.
    if (!record) return;
    FillStocks(allInThings, record->InCounts, inSpawnPositions, true);
    FillStocks(allOutThings, record->OutCounts, outSpawnPositions, false);
    OnChange.Raise();
}
