/*
 * Presents a structure as one component whose parts are all optional: Awake looks them up, and the
 * part accessors return null for what was not found, so callers must test the result. The settings
 * passed through Fields are configured from outside, while the type, the production lists and the
 * part refs are derived in Awake. Until then the type is Non, the lists are empty and the queries
 * answer as for a building without a construction.
 */
#pragma once
#include "economy/IBuilding.h"
#include "economy/ILockable.h"
#include "economy/constructions/IBuildableConstruction.h"
#include "economy/constructions/IQuestProgress.h"
#include "economy/factories/ProductionInfo.h"
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Object.h"
#include "world/buildings/BuildingType.h"
#include "world/buildings/IDependentBuildings.h"

#include <string>
#include <vector>

// Declarations are enough here because this header handles these types through refs and pointers.
// IBuildableConstruction is included in full, since its nested ThingCounts is used as a return
// type.
class FactoryController;
class FarmController;
class BoatController;
class MainConstructionBuilder;
class Teleport;
class Stairs;
class SledHill;
class ElevatorController;
class BungieController;
class LandscapeZoneConfig;
namespace platform {
class Sprite;
class Text;
}  // namespace platform

// The root of every structure the player builds, uses or is sent to: one view of its parts, its kind, its lock
// and its hidden state.
class Building : public platform::Component,
                 public IBuilding,
                 public ILockable,
                 public IDependentBuildings,
                 public IQuestProgress {
public:
    // The numbers are explicit, with a gap between them. A value added here also needs its name in
    // the EnumNames specialisation below the class.
    enum class QuestActionNameType : int32_t { Build = 0, Explore = 10 };
    enum class NamePreferType : int32_t { PreferConfig = 0, PreferDefault = 10 };

    platform::Ref<platform::Text> buildingText;
    std::string defaultBuildingName = "Building";
    std::vector<platform::Ref<Building>> dependentBuildings;
    bool generateCollectQuests = false;
    QuestActionNameType questActionName = QuestActionNameType::Build;
    NamePreferType namePrefer = NamePreferType::PreferConfig;
    // Used when neither the factory's nor the farm's config supplies an icon.
    platform::Sprite* defaultBuildingIcon = nullptr;
    bool ignoredByBots = false;

    // Hands each setting to the visitor under its name. Runtime state such as isLocked and
    // isHideaded is left out, so a new setting has to be added here to be visited.
    template <class V>
    void Fields(V& v) {
        v("buildingText", buildingText);
        v("defaultBuildingName", defaultBuildingName);
        v("dependentBuildings", dependentBuildings);
        v("generateCollectQuests", generateCollectQuests);
        v("questActionName", questActionName);
        v("namePrefer", namePrefer);
        v("defaultBuildingIcon", defaultBuildingIcon);
        v("ignoredByBots", ignoredByBots);
    }

    // Gives out the lock itself for callers to change; the handler subscribed in Awake then passes
    // the new result on to the parts.
    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    // Stores the value and hands it on to the construction, the factory and the farm.
    void SetIsHideaded(bool value) override;
    const std::vector<platform::Ref<Building>>& DependentBuildings() const override { return dependentBuildings; }
    int QuestDestinationValue() const override;
    int QuestCurrentValue() const override;
    // The leading :: is needed because inside the class the plain name means this method;
    // Teleport, Stairs and SledHill are qualified for the same reason.
    virtual ::BuildingType BuildingType() const { return buildingType; }
    // True for a building without a construction.
    virtual bool IsBuilt() const;
    bool BuiltByDefault() const override;

    IBuildableConstruction::ThingCounts RequiredForBuild() const;
    // Asked only of buildings with a construction; empty without one.
    IBuildableConstruction::ThingCounts TotalThingCount() const;
    // The name as configured, not translated; Awake puts the localized form into buildingText.
    const std::string& BuildingName() const override { return defaultBuildingName; }
    std::string QuestActionName() const;
    platform::Sprite* BuildingIcon() const;
    bool GenerateCollectQuests() const { return generateCollectQuests; }
    bool IgnoredByBots() const { return ignoredByBots; }
    const std::vector<ProductionInfo>& ProductionIn() const override { return productionIn; }
    const std::vector<ProductionInfo>& ProductionOut() const override { return productionOut; }

    IBuildableConstruction* BuildableConstruction() const { return buildableConstruction.Get(); }
    FactoryController* Factory() const { return factoryController.Get(); }
    FarmController* Farm() const { return farmController.Get(); }
    BoatController* Boat() const { return boatController.Get(); }
    ::Teleport* Teleport() const { return teleport.Get(); }
    ::Stairs* Stairs() const { return stairs.Get(); }
    ::SledHill* SledHill() const { return sledHill.Get(); }
    ElevatorController* Elevator() const { return elevator.Get(); }
    BungieController* Bungie() const { return bungie.Get(); }

    void Awake() override;

    // The zone of the zone component on the building's own object; none without one.
    LandscapeZoneConfig* CurrentLandscapeZone() const;

private:
    void FindParts();
    // Relies on the refs from FindParts and copies the production data out of the config.
    void DeriveType();
    void ForwardLock(bool locked);

    platform::Ref<FactoryController> factoryController;
    platform::Ref<FarmController> farmController;
    platform::Ref<BoatController> boatController;
    platform::Ref<MainConstructionBuilder> mainPattern;
    // A plain flag, so the latest call wins, unlike the lock below, which combines several
    // sources.
    bool isHideaded = false;
    ::BuildingType buildingType = ::BuildingType::Non;
    // Copies made in Awake: later changes to the config do not show here. Inputs come from a
    // factory alone, outputs from a factory or a farm.
    std::vector<ProductionInfo> productionIn;
    std::vector<ProductionInfo> productionOut;
    // Lives on this object, so it goes with the building.
    platform::Ref<IBuildableConstruction> buildableConstruction;
    platform::Ref<::Teleport> teleport;
    platform::Ref<::Stairs> stairs;
    platform::Ref<::SledHill> sledHill;
    platform::Ref<ElevatorController> elevator;
    platform::Ref<BungieController> bungie;
    // Starts unlocked. OR means a single source is enough to lock: with one source at true and
    // another at false, the building is locked.
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    // Holds the handler that captures this building; the event it listens to belongs to isLocked,
    // a member of the same object.
    platform::Subscription lockSubscription;
};

// Stands after the class because the nested enum can be named from outside only once Building is
// defined.
template <>
struct platform::EnumNames<Building::QuestActionNameType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, Building::QuestActionNameType> values[] = {
        {"Build", Building::QuestActionNameType::Build}, {"Explore", Building::QuestActionNameType::Explore}};
};

template <>
struct platform::EnumNames<Building::NamePreferType> {
    static constexpr bool defined = true;
    // Each pair links a name to its enum value; the names match the enumerators exactly.
    static constexpr std::pair<const char*, Building::NamePreferType> values[] = {
        {"PreferConfig", Building::NamePreferType::PreferConfig},
        {"PreferDefault", Building::NamePreferType::PreferDefault}};
};
