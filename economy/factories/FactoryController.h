/*
 * Declares a scene component that turns delivered input things into output things, with its state
 * split between values set from outside and private run-time state. The two stock lists are the
 * shared centre: the trigger handlers start and stop one transfer routine per carrier, the
 * production routine consumes from one list and adds to the other, and saving reduces both to
 * plain counts. Because several routines work on the same lists across frames, a check made before
 * a wait may no longer hold after it.
 */
#pragma once
#include "economy/ILockable.h"
#include "economy/factories/AdvertesimentModule.h"
#include "economy/factories/FactoryConfig.h"
#include "economy/factories/FactoryVisualIconPosition.h"
#include "economy/things/Thing.h"
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "progression/CharacterUpgradesController.h"
#include "ui/widgets/IFactoryView.h"
#include "ui/widgets/IHasProgress.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BackPackController;
class BaseAspect;
class FactorySaveData;
class FactoryVisual;
class LandscapeZoneConfig;
class OnTriggerObserver;
class ThingConfig;
class ThingsPositionManager;
namespace platform {
class Collider;
class ParticleSystem;
class MeshRenderer;
class Text;
class Transform;
}  // namespace platform

// A factory: carriers in its input trigger hand over matching things onto its input stocks; while every input
// stock holds one cycle's inputs and no output stock is full it runs a cycle of one production period (polled on
// real time, counted on scaled time), then destroys the inputs and makes the outputs, which carriers in the output
// trigger take. The stock sizes survive in the factory record.
class FactoryController : public SavableObjectBase, public IHasProgress, public ILockable, public IFactoryView {
public:
    // One stock per recipe line, in line order; the last thing is the top of the pile.
    struct Stock {
        // Borrowed pointer, null by default; it says which kind of thing the pile takes, and the
        // stock does not delete it.
        ThingConfig* config = nullptr;
        std::vector<ThingPtr> things;
    };
    using Stocks = std::vector<Stock>;

    FactoryConfig* factoryConfig = nullptr;
    platform::Ref<platform::Collider> inThingsTrigger;
    platform::Ref<platform::Collider> outThingTrigger;
    platform::Ref<platform::Transform> factoryVisualAnchor;
    platform::Ref<platform::Text> factoryNameText;
    AdvertisementModuleConfig* advertisementModuleConfig = nullptr;
    platform::Template* iconPrefab = nullptr;
    std::vector<FactoryVisualIconPosition> inPositions;
    std::vector<FactoryVisualIconPosition> outPositions;
    float spawnPositionsYOffset = 0.25f;
    platform::Template* progressbarPrefab = nullptr;
    platform::Ref<platform::GameObject> gameObjectToDeactivate;
    std::vector<platform::Ref<platform::MeshRenderer>> groundRenderers;
    std::string uniqueSaveName;

    // The visitor gets each member by mutable reference under a string key, so one list can serve
    // for reading as well as writing. A new configurable field needs a line here to be visited.
    // The string is separate from the C++ name: renaming only the member leaves the key unchanged.
    template <class V>
    void Fields(V& v) {
        v("factoryConfig", factoryConfig);
        v("inThingsTrigger", inThingsTrigger);
        v("outThingTrigger", outThingTrigger);
        v("factoryVisualAnchor", factoryVisualAnchor);
        v("factoryNameText", factoryNameText);
        v("advertisementModuleConfig", advertisementModuleConfig);
        v("iconPrefab", iconPrefab);
        v("inPositions", inPositions);
        v("outPositions", outPositions);
        v("spawnPositionsYOffset", spawnPositionsYOffset);
        v("progressbarPrefab", progressbarPrefab);
        v("gameObjectToDeactivate", gameObjectToDeactivate);
        v("groundRenderers", groundRenderers);
        v("uniqueSaveName", uniqueSaveName);
    }

    static constexpr float POLL_DELAY = 0.2f;
    // Caps the rewind: with a 30 second period, a 250 second interstitial counts as 100 seconds,
    // so at most 3 whole cycles fit.
    static constexpr int MAX_REWIND_SECONDS = 100;
    static constexpr int NO_INPUT_CYCLES = 9999;

    // The placed and picked events carry the kind of thing, not the individual one. OnProduced
    // carries nothing, so a listener that needs amounts has to query the stocks.
    platform::Event<ThingConfig*> OnPlaced;
    platform::Event<ThingConfig*> OnPicked;
    platform::Event<> OnProduced;

    FactoryConfig* Config() const { return factoryConfig; }
    ThingConfig* FirstInThingConfig() const;
    // One number for all input stocks together, so it cannot show which recipe line is short;
    // CanProductItems answers that.
    int InThingsCount() const { return CalculateAllThings(allInThings); }
    int OutThingsCount() const { return CalculateAllThings(allOutThings); }
    platform::Vector3 InThingsPosition() const;
    platform::Vector3 OutThingsPosition() const;
    // Returns the live list, not a copy. Iterators into a pile can go stale once a carrier or a
    // cycle changes it, so don't keep them across a wait.
    const Stocks& AllInThings() const { return allInThings; }
    const Stocks& AllOutThings() const { return allOutThings; }
    // The stocks are judged one by one, not by their sum: if a cycle needs 2 of one thing and 1 of
    // another, piles of 4 and 0 do not start it. A single full output stock also blocks it.
    bool CanProductItems() const;
    int EstimatedThingsOnOut() const;
    float ProgressFactor() const override;
    // The period of one cycle: the bonus time or ProductionDelay, times the FactorySpeed value.
    float CalculateProductionTime() const;
    // Measured against the period from CalculateProductionTime. The FactorySpeed value multiplies
    // that period, so a value below 1 speeds work up: 10 seconds times 0.8 gives 8.
    float CurrentProgressTime() const { return currentProgressTime; }
    float ProductionAcceleration() const { return productionAcceleration; }
    bool IsInitialized() const { return isInitialized; }
    LandscapeZoneConfig* LandscapeConfig() const { return landscapeConfig; }
    // Null until the module is created; the factory keeps ownership, so callers must not delete
    // it.
    AdvertesimentModule* AdvertisementModule() const { return advertisementModule.get(); }
    FactoryVisual* Visual() const { return visual.Get(); }
    platform::GameObject* Progressbar() const { return progressbar.Get(); }
    const std::vector<platform::Vector3>& InSpawnPositions() const { return inSpawnPositions; }
    const std::vector<platform::Vector3>& OutSpawnPositions() const { return outSpawnPositions; }
    float InOffset() const { return inOffset; }
    float OutOffset() const { return outOffset; }
    platform::Vector3 InStockSize() const { return inStockSize; }
    platform::Vector3 OutStockSize() const { return outStockSize; }
    int CountThingsToShowAds() const { return countThingsToShowAds; }

    // Hands out a mutable reference, so other code can change the lock through it.
    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    // Icons, anchors and the look; once.
    void InitializeVisuals();
    void DrawOnPositions(const std::vector<ProductionInfo>& lines, const std::vector<FactoryVisualIconPosition>& sets,
                         bool useIn, const platform::Color& tint);
    // Takes the list by value and returns the result, so the caller has to assign it back; the
    // list passed in is not changed in place.
    static Stocks InitializeListOfThings(Stocks stocks, const std::vector<ProductionInfo>& lines);
    void InitializeAllThings();
    // Returns nothing and so cannot report a shortage; the stock check belongs before it.
    // AddOutThingsOnProduction is the other half of the same cycle.
    void RemoveInThingsOnProduction();
    void AddOutThingsOnProduction();
    // Runs the cycles that fit into an interstitial's seconds (at most 100), without the FactorySpeed factor.
    void RewindTime(int seconds);

    std::shared_ptr<FactorySaveData> GetFactorySaveData() const;
    // The numbers carry no thing config, so only their position ties them to a stock, and
    // reordering recipe lines would shift saved counts to other things. Each count has to fit in 0
    // to 65535.
    static std::vector<uint16_t> GetItemsCounts(const Stocks& stocks);
    std::string GetSaveName() const override;
    int GetMask() override;
    void UpdateSavableData() override;
    void Load() override;

    void OnAdverstiseUsed();
    // The several-factories boost switches the bonus on without an advertisement.
    void OnAspectAdded(BaseAspect* aspect);
    void OnChangeIsLocked(bool locked);
    void OnUpgradeIncreased(UpgradeType type);

    void OnAcceptorEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnAcceptorExit(OnTriggerObserver* observer, platform::Collider* other);
    void OnGiveAwayEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnGiveAwayExit(OnTriggerObserver* observer, platform::Collider* other);
    // Yields the carrier's backpack rather than a yes or no. Being static, it judges the collider
    // alone, without regard to this factory's stocks.
    static BackPackController* IsUnitGiveToFactory(platform::Collider* other);
    static BackPackController* IsUnitGetFromFactory(platform::Collider* other);
    bool HasInputRoutine(const BackPackController* backpack) const;
    bool HasOutputRoutine(const BackPackController* backpack) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using RoutineMap = std::map<uint64_t, platform::RoutineHandle>;

    static int CalculateAllThings(const Stocks& stocks);
    platform::Routine ProductionRoutine();
    platform::Routine WorkEffectRoutine();
    static void DisableEmission(platform::ParticleSystem* particle);
    // The handle is passed by value so that the routine keeps its own copy across waits; a
    // reference to a caller's local could dangle.
    platform::Routine InputRoutine(platform::Ref<BackPackController> backpack);
    platform::Routine OutputRoutine(platform::Ref<BackPackController> backpack);
    void ProductionStep();
    // The map is a parameter so that the same code serves both the input and the output side.
    void StopUnitRoutine(RoutineMap& routines, const BackPackController* backpack);
    void ListenTrigger(platform::Collider* trigger, const char* error, bool input);
    void ApplyEnchantedLook();
    void SetProgressbarShown(bool shown);
    float UpgradeValue() const;
    void FillStocks(Stocks& stocks, const std::vector<uint16_t>& counts, const std::vector<platform::Vector3>& anchors,
                    bool input);
    void ReportSharedRecord() const;

    Stocks allInThings;
    Stocks allOutThings;
    // A map holds one handle per key, which allows one routine per carrier and direction. Input
    // and output are kept apart so that stopping one leaves the other running.
    RoutineMap inRoutines;
    RoutineMap outRoutines;
    platform::Ref<FactoryVisual> visual;
    std::unique_ptr<AdvertesimentModule> advertisementModule;
    std::vector<platform::Vector3> inSpawnPositions;
    std::vector<platform::Vector3> outSpawnPositions;
    platform::Ref<platform::GameObject> progressbar;
    platform::Ref<ThingsPositionManager> positionManager;
    float currentProgressTime = 0;
    int countThingsToShowAds = 10;
    float inOffset = 0;
    platform::Vector3 inStockSize{1, 1, 1};
    float outOffset = 0;
    platform::Vector3 outStockSize{1, 1, 1};
    float productionAcceleration = 1;
    bool isInitialized = false;
    bool periodErrorLogged = false;
    LandscapeZoneConfig* landscapeConfig = nullptr;
    // Tokens combine by OR, so one true token is enough to lock the factory, and it stays locked
    // until the last true one is gone.
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
    // Members are destroyed in reverse order of declaration, so the subscriptions go before the
    // stocks, routine maps and module that their handlers may use. Keep them last.
    platform::Subscription usedSubscription;
    platform::Subscription rewindSubscription;
    platform::Subscription upgradeSubscription;
    platform::Subscription lockSubscription;
    platform::Subscription aspectSubscription;
    // A list because enter and exit are handled separately for two triggers, giving four handlers.
    std::vector<platform::Subscription> triggerSubscriptions;
};
