#pragma once
#include <memory>
#include <vector>

class BackPackController;
class BaseQuest;
class Building;
class IMiningZone;
class ThingConfig;
class ThingsPattern;
struct QuestsChain;
struct QuestsGroup;

using QuestChainList = std::vector<std::shared_ptr<QuestsChain>>;

// One generation request; passed by value, so a builder may change its copy freely.
struct QuestGenerationData {
    QuestChainList* QuestChains = nullptr;
    std::shared_ptr<QuestsChain> TargetChain;
    bool GenerateChildQuests = false;
    BaseQuest* ParentQuest = nullptr;
    ::ThingConfig* ThingConfig = nullptr;
    int DestinationValue = 0;
    std::shared_ptr<::QuestsGroup> QuestsGroup;
    ThingsPattern* MainPattern = nullptr;
    std::vector<Building*> AllBuildings;
    std::vector<IMiningZone*> AllMiningZones;
    std::vector<::ThingConfig*> SpawnedThings;
    BackPackController* PlayerBackPack = nullptr;
    // Keeps every quest made alive for the level, also those that no chain keeps.
    std::vector<std::shared_ptr<BaseQuest>>* MadeQuests = nullptr;
};
