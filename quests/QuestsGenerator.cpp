/*
 * Turns the level's main construction pattern and the authored custom stages into an ordered list
 * of quest chains. Initialize has to run first: it finds the pattern and fills a request template
 * with the buildings, mining zones and player backpack. GenerateAllQuests then walks the pattern's
 * stages, and CreateNewChainAndData copies the template for each request and gives it a new chain,
 * so a builder has its own target and can still see the chains made before it. Fake quests stay in
 * the chains until the last step, so checks such as HasQuest still find them during generation.
 */
#include "quests/QuestsGenerator.h"

#include "economy/backpack/BackPackController.h"
#include "economy/constructions/MainConstructionBuilder.h"
#include "economy/constructions/PatternStage.h"
#include "economy/constructions/ThingsPattern.h"
#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/remote/ParsedRemoteData.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "quests/builders/BaseMonoQuestBuilder.h"
#include "quests/configs/PutResourcesOnMainBuildingQuestConfig.h"
#include "world/buildings/Building.h"
#include "world/mining/IMiningZone.h"
#include "world/mining/MiningController.h"

#include <algorithm>

namespace {
// Keeps the first-met order and drops null; kinds are compared by pointer.
void AddOnce(std::vector<ThingConfig*>& list, ThingConfig* kind) {
    if (kind && std::find(list.begin(), list.end(), kind) == list.end()) list.push_back(kind);
}

// A zone's kinds by name: its set keeps no order of its own.
std::vector<ThingConfig*> SortedKinds(const std::unordered_set<ThingConfig*>& kinds) {
    std::vector<ThingConfig*> sorted(kinds.begin(), kinds.end());
    std::sort(sorted.begin(), sorted.end(), [](ThingConfig* a, ThingConfig* b) { return a->Name() < b->Name(); });
    return sorted;
}

UserUnit* FindPlayer() {
    return InGameContext::Find<UserUnit>();
}

std::string AssetName(const ThingConfig* kind) {
    return kind ? kind->Name() : std::string("(none)");
}
}  // namespace

QuestsGenerator::QuestsGenerator() : currentQuestsGroup(std::make_shared<QuestsGroup>()) {}

void QuestsGenerator::Initialize() {
    auto* controller = InGameContext::Find<InGameControllerBase, InGameController>();
    if (!controller) {
        platform::Log::Error("Can't find InGameController!");
        return;
    }
    // A main construction of another type, or none, leaves mainPattern null, and then no stage or
    // end quests are generated.
    auto* main = dynamic_cast<MainConstructionBuilder*>(controller->MainConstruction());
    mainPattern = main ? main->Pattern() : nullptr;
    baseQuestGenerationData.MainPattern = mainPattern;
    baseQuestGenerationData.DestinationValue = 1;
    baseQuestGenerationData.GenerateChildQuests = true;
    baseQuestGenerationData.AllBuildings = platform::Scene::FindObjectsOfType<Building>();

    // Emptied first, so a second call does not list the zones and kinds twice.
    baseQuestGenerationData.AllMiningZones.clear();
    baseQuestGenerationData.SpawnedThings.clear();
    if (auto* mining = InGameContext::Find<MiningController>())
        for (const auto& zone : mining->AllZones()) {
            if (!zone) continue;
            baseQuestGenerationData.AllMiningZones.push_back(zone.Get());
            // Sorted within a zone, zones in their own order: a zone with stone and clay, then one
            // with wood and clay, gives clay, stone, wood.
            for (ThingConfig* kind : SortedKinds(zone->ExpectedThings()))
                AddOnce(baseQuestGenerationData.SpawnedThings, kind);
        }
    UserUnit* player = FindPlayer();
    baseQuestGenerationData.PlayerBackPack = player ? player->GetComponent<BackPackController>() : nullptr;
}

// The chain is appended before a builder runs, so a request that yields nothing leaves an empty
// chain for RemoveFakeQuests to erase. QuestChains and MadeQuests point into this object, which
// must therefore outlive the request.
QuestGenerationData QuestsGenerator::CreateNewChainAndData() {
    questChains.push_back(std::make_shared<QuestsChain>());
    QuestGenerationData data = baseQuestGenerationData;
    data.QuestChains = &questChains;
    data.TargetChain = questChains.back();
    data.QuestsGroup = currentQuestsGroup;
    data.MadeQuests = &madeQuests;
    return data;
}

// Makes a new object instead of raising Index in place: requests already made share the old group
// and must keep its number.
void QuestsGenerator::NewGroup() {
    auto next = std::make_shared<QuestsGroup>();
    next->Index = currentQuestsGroup->Index + 1;
    currentQuestsGroup = next;
}

QuestChainList QuestsGenerator::GenerateAllQuests() {
    using AddType = CustomStage::CustomAddType;
    questChains.clear();
    currentQuestsGroup = std::make_shared<QuestsGroup>();

    std::vector<PatternStage> stages;
    if (mainPattern && mainPattern->PatternConfig()) {
        ThingsPatternConfig* config = mainPattern->PatternConfig();
        std::vector<ThingConfig*> kinds;
        // One entry per node with a thing, so a kind used by three nodes is listed three times.
        for (const auto& node : config->Nodes)
            if (node.Thing) kinds.push_back(node.Thing);
        static const ParsedRemotePatternStagesData noRemoteStages;
        const ::ParsedRemoteData* remote = Game::ParsedRemoteData();
        stages = PatternStage::GetStages(remote ? remote->PatternStagesData() : noRemoteStages, config->Name(),
                                         config->Stages, kinds);
    }

    // BeforeAll requests carry group 0, and stage i gets group i + 1. No group is opened after the
    // last stage, so with three stages the end quests share group 3 with it.
    GenerateCustom(AddType::BeforeAll);
    NewGroup();
    for (size_t i = 0; i < stages.size(); ++i) {
        GenerateStageQuests(stages[i].CompleteThings);
        if (i + 1 < stages.size()) NewGroup();
        GenerateCustom(AddType::AfterEachStage);
    }
    GenerateCustom(AddType::BeforeEndQuests);
    GenerateEndQuests(stages);
    RemoveFakeQuests();
    return questChains;
}

void QuestsGenerator::RemoveFakeQuests() {
    const ::PlayerData* player = Game::PlayerData();
    // Without player data the level counts as the first, so FakeIfNoFirstLevel quests stay; from
    // level index 1 on they are removed.
    const bool firstLevel = !player || player->CurrentLevelIndex() == 0;
    for (auto& chain : questChains)
        std::erase_if(chain->Quests, [&](const std::shared_ptr<BaseQuest>& quest) {
            const QuestGenerationType type = quest->QuestGenerationType();
            return type == QuestGenerationType::Fake ||
                   (type == QuestGenerationType::FakeIfNoFirstLevel && !firstLevel);
        });
    std::erase_if(questChains,
                  [](const std::shared_ptr<QuestsChain>& chain) { return !chain || chain->Quests.empty(); });
}

void QuestsGenerator::GenerateStageQuests(const std::vector<StageThing>& stageThings) {
    for (const StageThing& stageThing : stageThings) {
        // The pattern lists a stage's kinds even when no node takes them: a kind without nodes is not in it.
        const int* total = mainPattern ? mainPattern->TotalThingCount().Find(stageThing.Thing) : nullptr;
        if (!total || *total <= 0) {
            platform::Log::Error("Wrong block: " + AssetName(stageThing.Thing) +
                                 " in stage! miss them in Main Pattern!");
            // Skipped before a chain is made; the stage's other kinds still get theirs.
            continue;
        }
        QuestGenerationData data = CreateNewChainAndData();
        data.GenerateChildQuests = stageThing.GenerateChildQuests;
        data.ThingConfig = stageThing.Thing;
        data.DestinationValue = stageThing.FactorToCount(*total);
        if (initialQuestConfig) initialQuestConfig->GenerateQuests(data);
    }
}

// Without a main pattern this returns early, so the InEndQuests and AfterEndQuests stages do not
// run either.
void QuestsGenerator::GenerateEndQuests(const std::vector<PatternStage>& stages) {
    if (!mainPattern) return;
    std::vector<ThingConfig*> kinds;
    for (const PatternStage& stage : stages)
        for (const StageThing& thing : stage.CompleteThings)
            AddOnce(kinds, thing.Thing);
    // The pattern's kinds in the order its table first met them.
    for (const auto& [kind, count] : mainPattern->TotalThingCount())
        if (mainPattern->TotalThingTypes().count(kind)) AddOnce(kinds, kind);

    bool first = true;
    // Walked backwards: if the stages name wood then stone and the pattern adds iron, the requests
    // go out as iron, stone, wood.
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        ThingConfig* kind = *it;
        const int* total = mainPattern->TotalThingCount().Find(kind);
        const int base = total ? *total : 0;
        const int remaining = mainPattern->GetRemainingIncreasedThingsCount(base, kind);
        // Checked before the chain is created, so a skipped kind leaves no empty chain behind.
        if (HasQuest<PutResourcesOnMainBuildingQuestConfig>(kind, remaining)) continue;
        QuestGenerationData data = CreateNewChainAndData();
        data.ThingConfig = kind;
        data.DestinationValue = base;
        data.GenerateChildQuests = false;
        if (initialQuestConfig) initialQuestConfig->GenerateQuests(data);
        // The InEndQuests stages follow the first end quest requested; if every kind is skipped
        // they do not run, while AfterEndQuests still does.
        if (first) {
            first = false;
            GenerateCustom(CustomStage::CustomAddType::InEndQuests);
        }
    }
    GenerateCustom(CustomStage::CustomAddType::AfterEndQuests);
}

void QuestsGenerator::IterateCustomQuests(const std::vector<CustomStage>& stages, CustomStage::CustomAddType addType) {
    for (const CustomStage& stage : stages) {
        if (stage.AddType != addType) continue;
        QuestGenerationData data = CreateNewChainAndData();
        data.ThingConfig = stage.ThingConfig;
        data.DestinationValue = stage.DestinationValue;
        data.GenerateChildQuests = stage.GenerateChildQuests;
        // Both builders may be set: they get the same request and target chain, MonoQuset first.
        if (stage.MonoQuset) stage.MonoQuset->GenerateQuests(data);
        if (stage.ConfigQuest) stage.ConfigQuest->GenerateQuests(data);
    }
}

void QuestsGenerator::GenerateCustom(CustomStage::CustomAddType addType) {
    // At each insertion point the scene's stages run ahead of customStages.
    IterateCustomQuests(sceneCustomStages, addType);
    IterateCustomQuests(customStages, addType);
}
