/*
 * Collects the parts of a structure, derives one kind from them and passes the lock and the hidden
 * state on to its construction, factory and farm. Awake calls FindParts first, because the later
 * steps work on the refs it fills. The quest and build queries ask the construction and fall back
 * to fixed answers when there is none.
 */
#include "world/buildings/Building.h"

#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/factories/FactoryController.h"
#include "economy/farms/FarmController.h"
#include "frame/kit/Tovik.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "world/buildings/DumConstruction.h"
#include "world/traversal/BoatController.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/Teleport.h"

BLOCKYARD_REGISTER(Building);

void Building::Awake() {
    FindParts();
    if (buildingText) buildingText->SetText(Tovik::getLocalizedString(defaultBuildingName));
    DeriveType();
    lockSubscription = isLocked.OnChange.Subscribe([this](bool locked) { ForwardLock(locked); });
    // The subscription reports changes, so the value held at this moment is handed on once by
    // hand.
    ForwardLock(isLocked.Value());
    SetIsHideaded(false);
}

LandscapeZoneConfig* Building::CurrentLandscapeZone() const {
    auto* zone = GetComponent<LandscapeZoneObjectBase>();
    return zone ? zone->CurrentLandscapeZone() : nullptr;
}

void Building::FindParts() {
    // The construction and the main pattern must sit on this very object; the other parts may sit
    // on its children.
    buildableConstruction = GetComponent<IBuildableConstruction>();
    factoryController = GetComponentInChildren<FactoryController>(true);
    farmController = GetComponentInChildren<FarmController>(true);
    boatController = GetComponentInChildren<BoatController>(true);
    teleport = GetComponentInChildren<::Teleport>(true);
    stairs = GetComponentInChildren<::Stairs>(true);
    elevator = GetComponentInChildren<ElevatorController>(true);
    bungie = GetComponentInChildren<BungieController>(true);
    sledHill = GetComponentInChildren<::SledHill>(true);
    mainPattern = GetComponent<MainConstructionBuilder>();
}

// The first part found in this order decides.
void Building::DeriveType() {
    using T = ::BuildingType;
    // A structure with both a factory and stairs becomes a Factory. Without a known part the type
    // keeps its initial Non, and without a config the production lists stay empty.
    if (factoryController) {
        buildingType = T::Factory;
        if (FactoryConfig* config = factoryController->factoryConfig) {
            productionIn = config->InInfos;
            productionOut = config->OutInfos;
        }
    } else if (farmController) {
        buildingType = T::Farm;
        if (FarmConfig* config = farmController->config) {
            // A farm has no inputs and a single output line. With 6 slots, the line has Count 1
            // and MaxThingsInStack 6.
            ProductionInfo line;
            line.Thing = config->EstimatedThing;
            line.Count = 1;
            line.MaxThingsInStack = config->SlotsCount;
            productionOut = {line};
        }
    } else if (mainPattern) {
        buildingType = T::MainBuilding;
    } else if (boatController) {
        buildingType = T::Boat;
    } else if (teleport) {
        buildingType = T::Teleport;
    } else if (stairs) {
        buildingType = T::Stairs;
    } else if (elevator) {
        buildingType = T::Elevator;
    } else if (bungie) {
        buildingType = T::Bungie;
    } else if (dynamic_cast<DumConstruction*>(buildableConstruction.Get())) {
        // This kind has no ref of its own and is told by the construction's dynamic type; without
        // a construction the cast gives null and the search goes on.
        buildingType = T::Dum;
    } else if (sledHill) {
        buildingType = T::SledHill;
    }
}

void Building::ForwardLock(bool locked) {
    // Passes this building along as the one setting the value; parts that were not found are
    // skipped.
    if (buildableConstruction) buildableConstruction->IsLocked().SetValue(locked, this);
    if (factoryController) factoryController->IsLocked().SetValue(locked, this);
    if (farmController) farmController->IsLocked().SetValue(locked, this);
}

void Building::SetIsHideaded(bool value) {
    isHideaded = value;
    if (buildableConstruction) buildableConstruction->SetIsHideaded(value);
    if (factoryController) factoryController->SetIsHideaded(value);
    if (farmController) farmController->SetIsHideaded(value);
}

int Building::QuestDestinationValue() const {
    // Without a construction the quest values read 0 of 1 while IsBuilt returns true, so progress
    // alone does not tell whether such a building stands.
    return buildableConstruction ? buildableConstruction->QuestDestinationValue() : 1;
}

int Building::QuestCurrentValue() const {
    return buildableConstruction ? buildableConstruction->QuestCurrentValue() : 0;
}

bool Building::IsBuilt() const {
    return buildableConstruction ? buildableConstruction->IsBuilt() : true;
}

bool Building::BuiltByDefault() const {
    return buildableConstruction ? buildableConstruction->BuiltByDefault() : true;
}

IBuildableConstruction::ThingCounts Building::RequiredForBuild() const {
    // Without a construction the result is empty, which a caller cannot tell from a construction
    // with nothing left to bring.
    return buildableConstruction ? buildableConstruction->RemainsToBringThingCount()
                                 : IBuildableConstruction::ThingCounts{};
}

IBuildableConstruction::ThingCounts Building::TotalThingCount() const {
    return buildableConstruction ? buildableConstruction->TotalThingCount() : IBuildableConstruction::ThingCounts{};
}

std::string Building::QuestActionName() const {
    // Every value other than Explore, including one outside the enum, gives BUILD.
    return questActionName == QuestActionNameType::Explore ? "EXPLORE" : "BUILD";
}

platform::Sprite* Building::BuildingIcon() const {
    // Each step needs the part, its config and an icon in it. A factory whose config has no icon
    // falls through to the farm and then to the default icon.
    if (factoryController && factoryController->factoryConfig && factoryController->factoryConfig->FactoryIcon)
        return factoryController->factoryConfig->FactoryIcon;
    if (farmController && farmController->config && farmController->config->FarmIcon)
        return farmController->config->FarmIcon;
    return defaultBuildingIcon;
}
