#pragma once
#include "economy/ILockable.h"
#include "economy/constructions/ThingsPatternConfig.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingTable.h"
#include "frame/flags/TokenBool.h"
#include "frame/save/PatternSaveData.h"
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider.h"
#include "ui/widgets/IThingsToBring.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class BackPackController;
class CharacterSoundsController;
class IExtendedThingContainer;
class OnTriggerObserver;
class ThingsPositionManager;

// A construction site: node slots that each wait for one thing of a kind. Backpacks that may build give their
// matching things one at a time while they stand in the trigger volume; each thing flies to its slot and stays.
// Filled nodes are saved by index under the pattern's save name.
class ThingsPattern : public SavableObjectBase, public ILockable, public IThingsToBring {
public:
    using ThingSet = std::unordered_set<const ::ThingConfig*>;

    struct PatternNode {
        ThingsPatternConfig::Node Node;
        int NodeIndex = 0;  // index in the configuration's nodes, or beyond it for an extra node
        ThingPtr CurrentThing;
        bool IsFilled() const { return CurrentThing != nullptr; }
    };
    // A kind that needs fewer things than nodes: one thing fills IncreasedCoefficient nodes on average.
    struct IncreasedPatternInfo {
        float CurrentValue = 0;
        float IncreasedCoefficient = 1;
    };

    static constexpr int PATTERNS_MASK = 512;

    bool IsMainConstruction = false;
    platform::Ref<platform::Collider> triggerCollider;
    std::vector<float> thingsSpeedCoefficients{0.1f, 0.07f, 0.04f};
    std::vector<int> thingsCountAfterDestroyed{8, 15, 20};
    int droppedThingsCount = 0;
    float currentDropSpeed = 0;
    std::string customSaveName;
    ThingsPatternConfig* patternConfig = nullptr;
    bool showAdsOnClearUnit = false;
    bool debug = false;  // not read

    template <class V>
    void Fields(V& v) {
        v("triggerCollider", triggerCollider);
        v("thingsSpeedCoefficients", thingsSpeedCoefficients);
        v("thingsCountAfterDestroyed", thingsCountAfterDestroyed);
        v("customSaveName", customSaveName);
        v("patternConfig", patternConfig);
        v("debug", debug);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Shades the placed blocks at their corners once the filled nodes changed.
    void LateUpdate() override;

    ThingsPatternConfig* PatternConfig() const { return patternConfig; }
    // Stores the layout and rebuilds the pattern empty; the increased tables stay as they were computed.
    void SetPatternConfig(ThingsPatternConfig* config);

    platform::Collider* TriggerCollider() const { return triggerCollider.Get(); }
    // Filled nodes over all nodes: not a number for a layout without nodes.
    float FillRate() const { return fillRate; }
    bool IsCompleted() const { return fillRate >= 1; }
    const ThingTable<int>& RemainsToBringThingCount() const { return remainsToBringThingCount; }
    const ThingTable<int>& TotalThingCount() const { return totalThingCount; }
    const ThingSet& RemainsToBringThingTypes() const { return remainsToBringThingTypes; }
    const ThingSet& TotalThingTypes() const { return totalThingTypes; }
    const ThingTable<std::vector<PatternNode>>& NodesMap() const { return nodesMap; }
    const ThingTable<IncreasedPatternInfo>& IncreasedPatterns() const { return increasedPatterns; }
    const ThingTable<int>& AdditiveIncreasedNodes() const { return additiveIncreasedNodes; }
    const std::optional<ThingSet>& AllowToGrabThings() const { return allowToGrabThings; }
    void SetAllowToGrabThings(std::optional<ThingSet> kinds) { allowToGrabThings = std::move(kinds); }
    // The kinds still to bring with their counts; a kind outside the allow-list is not allowed.
    void VisitThingsToBring(const Visitor& visit) const override;

    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

    void MarkAsMainConstruction();
    // Things still to bring for baseCount empty nodes of the kind: ceil(baseCount / coefficient).
    int GetRemainingIncreasedThingsCount(int baseCount, const ::ThingConfig* thing) const;
    // Nodes that one delivered thing of the kind fills now.
    int NodesToFillFor(::ThingConfig* kind) const;
    // The delay after the delivered-th thing of a visit.
    float DropSpeedAfter(int delivered) const;

    // Places one wanted thing from the holder, arriving from the given world position, and plays the carrier's
    // drop sound before the counts change; false when it has none.
    bool DeliverFrom(IExtendedThingContainer& holder, const platform::Vector3& from,
                     CharacterSoundsController* sounds = nullptr);
    // The kinds taken now: the allow-list narrowed to the kinds still needed, else the kinds still needed.
    const ThingSet& WantedKinds();
    void ForceFill();
    void OnThingArriveNewParent(const ThingPtr& thing);

    // Trigger volume handlers and the building test.
    void OnEnter(OnTriggerObserver* observer, platform::Collider* other);
    void OnExit(OnTriggerObserver* observer, platform::Collider* other);
    static bool AbleBuildThings(platform::Collider* other);
    void OnInterstitialTimePassed(int seconds);

    // Saving.
    std::string GetSaveName() const override;
    int GetMask() override { return PATTERNS_MASK; }
    void Load() override;
    void UpdateSavableData() override;
    std::shared_ptr<PatternSaveData> GetPatternSaveData() const;
    // Fills the nodes that the record names (every node when it is completed) and recounts.
    void ApplySaveData(const PatternSaveData& record);

    // Recomputes the counts and the fill rate from the nodes.
    void UpdateRequiredThings();

    platform::Event<::ThingConfig*> OnThingPlaced;

private:
    void ClearChilds();
    void GenerateIncreasedPatterns();
    void WorkWithIncreasedPatterns(const std::vector<IncreasedCoefficientEditor>& entries);
    void Init();
    std::vector<PatternNode>* NodesOf(const ::ThingConfig* kind);
    PatternNode* FirstEmptyNode(const ::ThingConfig* kind);
    void FlyToNode(const ThingPtr& thing, const PatternNode& node);
    void PlaceAtNode(const ThingPtr& thing, const PatternNode& node);
    ThingPtr MakeThing(::ThingConfig* kind, const platform::Vector3& position) const;
    void StopDelivery(BackPackController* backpack);
    platform::Routine Delivery(platform::Ref<BackPackController> backpack);

    platform::Ref<ThingsPositionManager> positionManager;
    platform::Ref<OnTriggerObserver> observer;
    platform::Subscription enterSubscription, exitSubscription, interstitialSubscription;
    ThingSet remainsToBringThingTypes;
    ThingSet totalThingTypes;
    ThingTable<std::vector<PatternNode>> nodesMap;
    platform::Ref<BackPackController> lastBackPack;
    std::map<uint64_t, std::pair<platform::Ref<BackPackController>, platform::RoutineHandle>> deliveries;
    ThingTable<IncreasedPatternInfo> increasedPatterns;
    ThingTable<int> additiveIncreasedNodes;
    float fillRate = 0;
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
    ThingTable<int> remainsToBringThingCount;
    ThingTable<int> totalThingCount;
    std::optional<ThingSet> allowToGrabThings;
    ThingSet wanted;
    int shadedFilledCount = 0;
};
