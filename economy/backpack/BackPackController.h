#pragma once
#include "economy/things/IExtendedThingContainer.h"
#include "frame/save/BackPackSaveData.h"
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/boosts/IBackpackAspectTarget.h"
#include "ui/widgets/IBackPackView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CharacterSoundsController;
class GameSaveData;
class PlayerMovement;
class ThingConfig;
class ThingsPositionManager;
namespace platform {
class Transform;
}

// The pile of things a character carries on its back, bottom (index 0) to top (last), laid on a grid of
// pickedRowWidth × pickedRowHeight per layer under root. Without keepsDifferentTypes it carries one family at a
// time and only the top thing can be taken. Savable backpacks load their record when they start and mark it for
// the next save on every change.
class BackPackController : public SavableObjectBase,
                           public IExtendedThingContainer,
                           public IBackpackAspectTarget,
                           public IBackPackView {
public:
    using ConfigSet = std::unordered_set<const ThingConfig*>;

    platform::Ref<platform::Transform> root;
    int pileFirstCount = 5;
    bool keepsDifferentTypes = false;
    int defaultThingsCount = 27;
    ::ThingContainerType thingContainerType = ::ThingContainerType::Non;
    int pickedRowWidth = 3;
    int pickedRowHeight = 3;
    float stockScale = 0.4f;
    float stockOffset = 0.44f;
    bool ableGetFromFactory = true;
    bool ableGiveToFactory = true;
    bool ableBuildThings = false;
    platform::Ref<CharacterSoundsController> soundController;
    bool savable = false;

    template <class V>
    void Fields(V& v) {
        v("root", root);
        v("pileFirstCount", pileFirstCount);
        v("keepsDifferentTypes", keepsDifferentTypes);
        v("defaultThingsCount", defaultThingsCount);
        v("thingContainerType", thingContainerType);
        v("pickedRowWidth", pickedRowWidth);
        v("pickedRowHeight", pickedRowHeight);
        v("stockScale", stockScale);
        v("stockOffset", stockOffset);
        v("ableGetFromFactory", ableGetFromFactory);
        v("ableGiveToFactory", ableGiveToFactory);
        v("ableBuildThings", ableBuildThings);
        v("soundController", soundController);
        v("savable", savable);
    }

    platform::Event<Thing*> OnThingAdded;
    platform::Event<Thing*> OnThingRemoved;
    platform::Event<> OnSizeChanged;
    platform::Event<bool> OnChangeUnpacking;

    int DefaultThingsCount() const override { return defaultThingsCount; }
    int MaxThingsCount() const override { return maxThingsCount; }
    int Count() const override { return static_cast<int>(myThings.size()); }
    const std::vector<ThingPtr>& MyThings() const { return myThings; }
    const std::vector<const ThingConfig*>& EstimatedThings() const { return *estimatedThings; }
    bool AbleBuildThings() const { return ableBuildThings; }
    bool AbleGiveToFactory() const { return ableGiveToFactory; }
    bool AbleGetFromFactory() const { return ableGetFromFactory; }
    bool IsUnpacking() const { return isUnpacking; }
    void SetIsUnpacking(bool value);
    // Standing still: no movement on the character, or no movement input. The backpack does not enforce these,
    // its users do.
    bool CanPick() const { return !IsMove(); }
    bool CanPlace() const { return !IsMove(); }
    bool IsMove() const;

    ::ThingContainerType ThingContainerType() const override { return thingContainerType; }
    bool IsEmpty() const override { return myThings.empty(); }
    bool IsFull() const override { return Count() >= maxThingsCount; }
    bool CanAddThing(const ThingPtr& thing) const override;
    bool CanAddThing(const ThingConfig* config) const override;
    bool ForbiddenByEstimatedThings(const ThingConfig* config) const;
    // A refused thing is logged and stays with the caller.
    void AddThing(const ThingPtr& thing, bool playSound) override;
    bool ContainsThing(const ThingConfig* config) const override;
    bool ContainsAnyThing(const ConfigSet& configs) const override;
    // A null set means any thing.
    bool ContainsAnyThing(const ConfigSet* configs) const;
    int CountOfThings(const ThingConfig* config) const override;
    ThingPtr GetThing(const ThingConfig* config) override;
    ThingPtr GetAnyThing(const ConfigSet& configs) override;
    ThingPtr GetAnyThing(const ConfigSet* configs);
    const ThingConfig* GetAnyThingConfig(const ConfigSet* configs) const;
    int FreeSlotsCount() const { return maxThingsCount - Count(); }
    platform::Subscription SubscribeThingAdded(std::function<void()> handler) override;
    platform::Subscription SubscribeThingRemoved(std::function<void()> handler) override;
    platform::Subscription SubscribeSizeChanged(std::function<void()> handler) override;

    platform::Vector3 GetOffset(int index) const;
    void ReposeAll();
    void SetRootScale(const platform::Vector3& scale, float duration);

    void IncreaseMaxBackpack(int multiplier) override;
    void IncreaseMaxFarmerBackpack(UpgradeType type);
    // Recomputes the capacity after an increase of the upgrade this backpack follows.
    void OnUpgradeIncreased(UpgradeType type);

    void DestroyAll();
    void ClearOnFinish();
    void ClearThingsInEditor();
    // Keeps the given list itself; an empty list accepts every kind.
    void SetEstimatedThings(std::shared_ptr<std::vector<const ThingConfig*>> things);
    void AddDebugThing(ThingConfig* debugThing, int count);

    std::string GetSaveName() const override;
    int GetMask() override;
    std::shared_ptr<BackPackSaveData> GetSaveData();
    // Only a savable backpack joins the pending savers.
    void MarkMeOnSaveData() override;
    // From this backpack's save instance; nothing for a backpack that is not savable.
    void Load() override;
    void UpdateSavableData() override;
    // Restores the contents from the instance's backpacks section; nothing without a record.
    void LoadFrom(const GameSaveData& saveData);
    void UpdateSavableData(GameSaveData& saveData);

    void Awake() override;
    // Loads the saved contents when savable.
    void Start() override;
    void OnDestroy() override;

private:
    // Index of the thing that a kind (any kind for null) reaches, or -1.
    int FindReachable(const std::function<bool(const ThingConfig*)>& matches) const;
    ThingPtr RemoveThing(int index);
    void RecalculatePlayerCapacity();
    void RecalculateFarmerCapacity();
    float UpgradeValue(UpgradeType type) const;
    void CreateAndAdd(ThingConfig* config, int count);

    int maxThingsCount = 27;
    std::vector<ThingPtr> myThings;
    platform::Ref<ThingsPositionManager> positionManager;
    platform::Ref<PlayerMovement> playerMovement;
    std::map<const ThingConfig*, int> saveHelpDictionary;
    std::shared_ptr<std::vector<const ThingConfig*>> estimatedThings =
        std::make_shared<std::vector<const ThingConfig*>>();
    int lastBackPackMultiplier = 1;
    bool followsBackpack = false;
    bool followsFarmerBackpack = false;
    bool isUnpacking = false;
    platform::Subscription upgradesSubscription;
};
