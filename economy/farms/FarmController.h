/*
 * Declares the farm component, which joins three roles: a saved pile of things, a lockable object
 * and the view that farm widgets read. The pile base asks it for kind, capacity, layout and save
 * section through overrides, and tells it of changes through OnPileChanged. Carriers enter and
 * leave through the trigger overrides, which maintain the two lists that ProceedStep works on.
 */
#pragma once
#include "economy/ILockable.h"
#include "economy/farms/FarmConfig.h"
#include "economy/things/CarrierList.h"
#include "economy/things/SavedThingPile.h"
#include "economy/things/Thing.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "progression/UpgradesHelper.h"
#include "ui/widgets/IFarmView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class BackPackController;
class BaseAspect;
class CharacterAspectsController;
class FarmSizePanel;
class LandscapeZoneConfig;
class RewardedFlowingUIElement;
namespace platform {
class Template;
class Text;
}  // namespace platform

// A farm: stores one kind of thing up to its slots plus the FarmCapacity upgrade. Workers standing in its trigger
// give their things; every other carrier there takes them, one per step each. The count survives in the farm
// record, shared by farms of one config.
class FarmController : public SavedThingPile, public ILockable, public IFarmView {
public:
    // Awake fills exactly this many points, so the two have to change together.
    static constexpr int SIT_POINTS = 4;
    // With the 100 s cap below, one interstitial yields at most 33 things.
    static constexpr int SECONDS_PER_REWOUND_THING = 3;
    static constexpr int MAX_REWIND_SECONDS = 100;
    static constexpr float PILE_OFFSET = 0.44f;
    static constexpr float EXTRA_WORKER_DELAY = 0.45f;
    static constexpr float REWIND_THING_DELAY = 0.02f;
    static constexpr const char* OFFER_TEXT_KEY = "X2_E_FARMERS";
    static constexpr const char* OFFER_ANALYTICS_NAME = "ad_rewarded_several_farmers";

    FarmConfig* config = nullptr;
    // Worker already placed in the level. WorkerBackpackSize is read from its backpack and is 0
    // without one.
    platform::Ref<platform::GameObject> defaultFarmer;
    platform::Template* farmerPrefab = nullptr;
    platform::Ref<platform::Text> nameText;
    // Seconds between exchange steps; 0.2 allows up to five steps a second.
    float proceedDelay = 0.2f;
    // Used in rotation by extra workers. May be empty, and then they appear at the farm's own
    // position.
    std::vector<platform::Ref<platform::Transform>> spawnPoints;
    platform::Template* flowingPrefab = nullptr;
    // Also changes at run time: Start clears it when the event has no name or is already recorded,
    // and ProceedStep clears it after reporting.
    bool usePickEvent = false;
    std::string pickEventName;
    platform::Template* farmPanelPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("config", config);
        v("defaultFarmer", defaultFarmer);
        v("farmerPrefab", farmerPrefab);
        v("nameText", nameText);
        // This field and the next two are not declared in this class; they are inherited, but
        // listed here with the farm's own.
        v("processingTrigger", processingTrigger);
        v("thingsRoot", thingsRoot);
        v("stuckSize", stuckSize);
        v("proceedDelay", proceedDelay);
        v("spawnPoints", spawnPoints);
        v("flowingPrefab", flowingPrefab);
        v("usePickEvent", usePickEvent);
        v("pickEventName", pickEventName);
        v("farmPanelPrefab", farmPanelPrefab);
    }

    FarmConfig* Config() const { return config; }
    ThingConfig* EstimatedThing() const { return config ? config->EstimatedThing : nullptr; }
    const std::vector<platform::Ref<platform::Transform>>& SpawnPoints() const { return spawnPoints; }
    const std::array<platform::Vector3, SIT_POINTS>& SitPoints() const { return sitPoints; }
    LandscapeZoneConfig* LandscapeConfig() const { return landscapeConfig; }
    bool ExtraUnitSpawned() const { return extraUnitsSpawned; }
    int MaxThingsCount() const;
    // Slots before the upgrade. Without a config this is 0, so such a farm has only the room the
    // upgrade adds.
    int DefaultThingsCount() const override { return config ? config->SlotsCount : 0; }
    int WorkerBackpackSize() const override;
    const CarrierList::Entries& Givers() const { return givers.List(); }
    const CarrierList::Entries& Takers() const { return takers.List(); }
    RewardedFlowingUIElement* OfferWidget() const { return flowingUIElement.Get(); }
    FarmSizePanel* SizePanel() const { return farmSizePanel.Get(); }

    // SavedThingPile
    ThingConfig* PileKind() const override { return EstimatedThing(); }
    // The pile's limit includes the upgrade: 50 slots and an increase of 10 make 60.
    int Capacity() const override { return MaxThingsCount(); }
    std::string GetSaveName() const override;
    // Workers give, every other carrier takes.
    void OnUnitEnter(OnTriggerObserver* observer, platform::Collider* other) override;
    void OnUnitExit(OnTriggerObserver* observer, platform::Collider* other) override;

    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    // One exchange step: a thing in from each giver, then one out to each taker.
    void ProceedStep();
    // The player's trigger calls these two on entering and leaving. The filling panel always
    // follows them, the offer only until the extra workers are claimed.
    void ShowAdsBlock();
    void HideAdsBlock();
    // The offer's completion after a watched advertisement.
    void OnPressed();
    // Reacts to SeveralFarmers aspects only; null and other kinds are ignored.
    void OnAspectAdded(BaseAspect* aspect);
    // Works once per farm; a further call logs an error and spawns nothing.
    void SpawnExtraUnits(int count);
    // Makes up an interstitial's seconds (at most 100): one thing per 3 s.
    void RewindTime(int seconds);
    // Reads the upgrade's present value again; also the callback given to the upgrades helper.
    void UpdateCapacityIncrease();
    void UpdateFarmSizePanel();
    void OnChangeIsLocked(bool locked);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    int SectionIndex() const override { return 3; }
    ItemsCountSaveData::Section& SectionOf(GameSaveData& data) const override;
    ThingPile::Layout PileLayout() const override;
    // Any change refreshes the panel, whatever the flag says.
    void OnPileChanged(bool) override { UpdateFarmSizePanel(); }

private:
    platform::Routine WaitAndAdd(int count);
    platform::Routine SpawnRoutine(int count);
    void ListenToPlayer();
    void MakeSizePanel();
    void BindWorker(platform::GameObject* worker, int index);
    void AddNewThing();

    // Both lists are kept by the trigger: a carrier with a ResourceGiverUnit is a giver, any other
    // a taker.
    CarrierList givers;
    CarrierList takers;
    std::array<platform::Vector3, SIT_POINTS> sitPoints{};
    // This widget and the two references below stay empty until Start, and may stay so afterwards,
    // so each use checks them.
    platform::Ref<RewardedFlowingUIElement> flowingUIElement;
    platform::Ref<FarmSizePanel> farmSizePanel;
    platform::Ref<CharacterAspectsController> aspectsController;
    LandscapeZoneConfig* landscapeConfig = nullptr;
    UpgradesHelper upgradesHelper;
    // Starts at zero, so the first Update already makes a step.
    float nextProceedTime = 0;
    int capacityIncrease = 0;
    // Never goes back to false; it tells that the spawn was started, not that all workers have
    // arrived.
    bool extraUnitsSpawned = false;
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
    platform::Subscription rewindSubscription;
    platform::Subscription aspectSubscription;
    platform::Subscription lockSubscription;
};
