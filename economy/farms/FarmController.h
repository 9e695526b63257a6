#pragma once
#include "economy/ILockable.h"
#include "economy/farms/FarmConfig.h"
#include "economy/things/CarrierList.h"
#include "economy/things/IThingContainer.h"
#include "economy/things/Thing.h"
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "progression/UpgradesHelper.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class BackPackController;
class BaseAspect;
class CharacterAspectsController;
class FarmSizePanel;
class ItemsCountSaveData;
class LandscapeZoneConfig;
class OnTriggerObserver;
class RewardedFlowingUIElement;
class ThingsPositionManager;
namespace platform {
class Collider;
class Template;
class Text;
class Transform;
}  // namespace platform

// A farm: stores one kind of thing up to its slots plus the FarmCapacity upgrade. Workers standing in its trigger
// give their things; every other carrier there takes them, one per step each. The count survives in the farm
// record, shared by farms of one config.
class FarmController : public SavableObjectBase, public IThingContainer, public ILockable {
public:
    static constexpr int SIT_POINTS = 4;
    static constexpr int SECONDS_PER_REWOUND_THING = 3;
    static constexpr int MAX_REWIND_SECONDS = 100;
    static constexpr float PILE_OFFSET = 0.44f;
    static constexpr float EXTRA_WORKER_DELAY = 0.45f;
    static constexpr float REWIND_THING_DELAY = 0.02f;
    static constexpr const char* OFFER_TEXT_KEY = "X2_E_FARMERS";
    static constexpr const char* OFFER_ANALYTICS_NAME = "ad_rewarded_several_farmers";

    FarmConfig* config = nullptr;
    platform::Ref<platform::GameObject> defaultFarmer;
    platform::Template* farmerPrefab = nullptr;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Collider> processingTrigger;
    platform::Ref<platform::Transform> thingsRoot;
    int stuckSize = 5;
    float proceedDelay = 0.2f;
    std::vector<platform::Ref<platform::Transform>> spawnPoints;
    platform::Template* flowingPrefab = nullptr;
    bool usePickEvent = false;
    std::string pickEventName;
    platform::Template* farmPanelPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("config", config);
        v("defaultFarmer", defaultFarmer);
        v("farmerPrefab", farmerPrefab);
        v("nameText", nameText);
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
    ThingsPositionManager* PositionManager();
    int MaxThingsCount() const;
    int DefaultThingsCount() const { return config ? config->SlotsCount : 0; }
    int StoredCount() const { return static_cast<int>(things.size()); }
    const std::vector<ThingPtr>& Things() const { return things; }
    const CarrierList::Entries& Givers() const { return givers.List(); }
    const CarrierList::Entries& Takers() const { return takers.List(); }
    RewardedFlowingUIElement* OfferWidget() const { return flowingUIElement.Get(); }
    FarmSizePanel* SizePanel() const { return farmSizePanel.Get(); }

    // IThingContainer
    ::ThingContainerType ThingContainerType() const override { return ThingContainerType::Non; }
    bool IsEmpty() const override { return things.empty(); }
    bool IsFull() const override { return StoredCount() >= MaxThingsCount(); }
    bool CanAddThing(const ThingPtr& thing) const override;
    bool CanAddThing(const ThingConfig* kind) const override;
    // Flies the thing onto the top of the pile; the capacity is the caller's test.
    void AddThing(const ThingPtr& thing, bool playSound) override;
    // The top thing, whatever kind is asked.
    ThingPtr GetThing(const ThingConfig* kind) override;
    bool ContainsThing(const ThingConfig* kind) const override;
    int CountOfThings(const ThingConfig* kind) const override;

    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    // One exchange step: a thing in from each giver, then one out to each taker.
    void ProceedStep();
    void ShowAdsBlock();
    void HideAdsBlock();
    // The offer's completion after a watched advertisement.
    void OnPressed();
    void OnAspectAdded(BaseAspect* aspect);
    void SpawnExtraUnits(int count);
    // Makes up an interstitial's seconds (at most 100): one thing per 3 s.
    void RewindTime(int seconds);
    void UpdateCapacityIncrease();
    void UpdateFarmSizePanel();
    void OnChangeIsLocked(bool locked);
    void OnUnitEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnUnitExit(OnTriggerObserver* observer, platform::Collider* other);

    std::shared_ptr<ItemsCountSaveData> GetSaveData() const;
    std::string GetSaveName() const override;
    int GetMask() override;
    void UpdateSavableData() override;
    // A stored count above the capacity is cut to it.
    void Load() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine WaitAndAdd(int count);
    platform::Routine SpawnRoutine(int count);
    void ListenToPlayer();
    void MakeSizePanel();
    void BindWorker(platform::GameObject* worker, int index);
    void AddNewThing();
    ThingPtr MakeThing() const;

    std::vector<ThingPtr> things;
    CarrierList givers;
    CarrierList takers;
    std::array<platform::Vector3, SIT_POINTS> sitPoints{};
    platform::Ref<ThingsPositionManager> positionManager;
    platform::Ref<RewardedFlowingUIElement> flowingUIElement;
    platform::Ref<FarmSizePanel> farmSizePanel;
    platform::Ref<CharacterAspectsController> aspectsController;
    LandscapeZoneConfig* landscapeConfig = nullptr;
    UpgradesHelper upgradesHelper;
    float nextProceedTime = 0;
    int capacityIncrease = 0;
    bool extraUnitsSpawned = false;
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
    platform::Subscription enterSubscription;
    platform::Subscription exitSubscription;
    platform::Subscription rewindSubscription;
    platform::Subscription aspectSubscription;
    platform::Subscription lockSubscription;
};
