#include "FakeQuests.h"
#include "NamedKinds.h"
#include "economy/factories/FactoryConfig.h"
#include "economy/factories/FactoryController.h"
#include "economy/farms/FarmConfig.h"
#include "economy/farms/FarmController.h"
#include "economy/things/ThingConfig.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "quests/BuildingAdditionalQuests.h"
#include "quests/QuestsBuildingsLockController.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "quests/builders/CreateBuildingMonoQuestBuilder.h"
#include "quests/builders/CreateFarmMonoQuestBuilder.h"
#include "quests/configs/AfterBuildingQuestConfig.h"
#include "quests/configs/CollectToBuildBuildingResourcesQuestConfig.h"
#include "quests/configs/CreateBuildingDependendBuildingsQuestConfig.h"
#include "quests/configs/CreateFactoryQuestConfig.h"
#include "quests/configs/CreateFarmQuestConfig.h"
#include "world/buildings/Building.h"
#include "world/buildings/FakeConstruction.h"

#include <gtest/gtest.h>

#include <map>

using building_test::FakeConstruction;
using platform::GameObject;

namespace {

// Kinds, recipes and buildings: factories and farms with a construction the test fills, and raw kinds.
class BuildingQuestsTest : public GameFixture {
protected:
    // needs: what the construction takes; built by default without one.
    void Make(const std::string& name, std::map<std::string, int> needs, bool byDefault = false) {
        GameObject* root = GameObject::Create(name);
        root->SetActive(false);
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(root->transform());
        part->SetActive(false);
        auto* site = root->AddComponent<FakeConstruction>();
        site->builtByDefault = byDefault;
        site->built = byDefault;
        for (auto& [kind, count] : needs)
            site->remains[Kind(kind)] = count;
        sites[name] = site;
        parts[name] = part;
    }
    Building* Factory(const std::string& name, const std::string& in, const std::string& out,
                      std::map<std::string, int> needs, bool byDefault = false) {
        Make(name, std::move(needs), byDefault);
        auto& config = *recipes.emplace_back(std::make_unique<FactoryConfig>());
        config.InInfos.push_back({in, Kind(in), 1});
        config.OutInfos.push_back({out, Kind(out), 1});
        parts[name]->AddComponent<FactoryController>()->factoryConfig = &config;
        return Finish(name);
    }
    Building* Farm(const std::string& name, const std::string& out, std::map<std::string, int> needs,
                   bool byDefault = false) {
        Make(name, std::move(needs), byDefault);
        auto& config = *farmConfigs.emplace_back(std::make_unique<FarmConfig>());
        config.EstimatedThing = Kind(out);
        parts[name]->AddComponent<FarmController>()->config = &config;
        return Finish(name);
    }
    Building* Plain(const std::string& name, std::map<std::string, int> needs, bool byDefault = false) {
        Make(name, std::move(needs), byDefault);
        return Finish(name);
    }
    Building* Finish(const std::string& name) {
        GameObject* root = sites[name]->gameObject();
        auto* building = root->AddComponent<Building>();
        building->defaultBuildingName = name;
        root->SetActive(true);
        data.AllBuildings.push_back(building);
        return building;
    }
    QuestGenerationData Request(const std::string& kind) {
        QuestGenerationData request = data;
        request.QuestChains = &chains;
        chains.push_back(std::make_shared<QuestsChain>());
        request.TargetChain = chains.back();
        request.ThingConfig = Kind(kind);
        request.DestinationValue = 4;
        request.GenerateChildQuests = true;
        request.MadeQuests = &made;
        return request;
    }
    // The chains as they stand, without a new one.
    QuestGenerationData View() {
        QuestGenerationData view = data;
        view.QuestChains = &chains;
        return view;
    }
    std::vector<std::string> Names(size_t chain = 0) const {
        std::vector<std::string> names;
        for (const auto& quest : chains.at(chain)->Quests)
            names.push_back(quest->QuestName());
        return names;
    }

    NamedKinds Kind;
    std::vector<std::unique_ptr<FactoryConfig>> recipes;
    std::vector<std::unique_ptr<FarmConfig>> farmConfigs;
    std::map<std::string, FakeConstruction*> sites;
    std::map<std::string, GameObject*> parts;
    QuestGenerationData data;
    QuestChainList chains;
    std::vector<std::shared_ptr<BaseQuest>> made;
};

// A product two factory steps from what is mined: each factory is asked for before what it makes is collected,
// what its site needs is collected before it, and the chain ends at the delivery; both factories are the chain's
// locks. A second delivery of the product asks for neither factory again; a factory that stands from the start
// is never asked for.
TEST_F(BuildingQuestsTest, FactoryChainOfTwoSteps) {
    Factory("Sawmill", "Wood", "Planks", {{"Wood", 3}});
    Factory("Carpentry", "Planks", "Chair", {{"Planks", 2}});
    Factory("Kiln", "Stone", "Brick", {}, true);
    CreateFactoryQuestConfig createFactory;
    CollectToBuildBuildingResourcesQuestConfig collectForSite;
    createFactory.childQuests = {&collectForSite};
    collectForSite.childQuests = {&createFactory};
    FakeBuilder deliver("deliver");
    deliver.children = {&createFactory};

    deliver.GenerateQuests(Request("Chair"));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"CollectResource-Wood", "CreateFactory-Sawmill",
                                                  "CollectResource-Planks", "CreateFactory-Carpentry", "deliver1"}));
    auto& carpentry = dynamic_cast<CreateFactoryQuest&>(*chains[0]->Quests[3]);
    EXPECT_EQ(carpentry.ChildQuests().size(), 1u) << "the site's collect quest is its prerequisite";
    EXPECT_EQ(chains[0]->Quests[4]->ChildQuests().front(), &carpentry);

    deliver.GenerateQuests(Request("Chair"));
    deliver.GenerateQuests(Request("Brick"));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"deliver1"}));
    EXPECT_EQ(Names(2), (std::vector<std::string>{"deliver1"}));

    auto locks = QuestsBuildingsLockController::CollectLockInfos(chains);
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].Lockables.size(), 2u);
}

// Goal and progress come from the building: a standing one gives a paid quest at its goal; a three-part site a goal
// of 3 that completes when the site is built, also when it was filled before listening began.
TEST_F(BuildingQuestsTest, QuestFollowsItsBuilding) {
    Building* hut = Plain("Hut", {{"Wood", 2}});
    Building* well = Plain("Well", {}, true);
    FakeBuilder owner("q");
    auto standing = BuildingQuestHelper::Make<CreateBuildingQuest>(&owner, Request("Wood"), well);
    EXPECT_TRUE(standing->IsRewardTaken());
    EXPECT_TRUE(standing->IsCompleted());

    auto quest = BuildingQuestHelper::Make<CreateBuildingQuest>(&owner, Request("Wood"), hut);
    EXPECT_EQ(quest->QuestName(), "CreateBuilding-Hut");
    EXPECT_EQ(quest->QuestDestinationValue(), 3);
    EXPECT_EQ(quest->QuestCurrentValue(), 1);
    EXPECT_FALSE(quest->IsRewardTaken());
    quest->SetIsActive(true);
    sites["Hut"]->Build();
    EXPECT_TRUE(quest->IsCompleted());

    Building* shed = Plain("Shed", {});
    auto late = BuildingQuestHelper::Make<CreateBuildingQuest>(&owner, Request("Wood"), shed);
    sites["Shed"]->built = true;
    late->SetIsActive(true);
    EXPECT_TRUE(late->IsCompleted()) << "a site filled before listening";
}

// A farm is offered once all its site needs can be mined, gathered or made by a standing or asked-for building.
TEST_F(BuildingQuestsTest, FarmsOfferedWhenTheirNeedsCanBeMet) {
    data.SpawnedThings = {Kind("Wood")};
    Farm("WoodFarm", "Wood", {{"Wood", 4}});
    Farm("PlankFarm", "Planks", {{"Planks", 4}});
    Factory("Sawmill", "Wood", "Planks", {{"Wood", 3}});
    Farm("StoneFarm", "Stone", {{"Brick", 2}});
    Factory("Kiln", "Stone", "Brick", {}, true);
    Farm("OldFarm", "Stone", {}, true);
    auto names = [&] {
        std::vector<std::string> list;
        for (Building* farm : CreateFarmQuestConfig::GetSuitableFarm(View()))
            list.push_back(farm->BuildingName());
        return list;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"WoodFarm", "StoneFarm"}));

    CreateFactoryQuestConfig createFactory;
    createFactory.GenerateQuests(Request("Planks"));
    EXPECT_EQ(names(), (std::vector<std::string>{"WoodFarm", "PlankFarm", "StoneFarm"}));

    CreateFarmQuestConfig createFarms;
    createFarms.GenerateQuests(Request("Wood"));
    EXPECT_EQ(Names(chains.size() - 1),
              (std::vector<std::string>{"CreateFarm-StoneFarm", "CreateFarm-PlankFarm", "CreateFarm-WoodFarm"}));
    EXPECT_TRUE(names().empty());

    // A farm that only has a plain building quest still gets its farm quest from the farm builder.
    Building* late = Farm("LateFarm", "Wood", {{"Wood", 1}});
    CreateBuildingMonoQuestBuilder* plain = GameObject::Create("b")->AddComponent<CreateBuildingMonoQuestBuilder>();
    plain->building = late;
    plain->GenerateQuests(Request("Wood"));
    auto* farmBuilder = GameObject::Create("f")->AddComponent<CreateFarmMonoQuestBuilder>();
    farmBuilder->building = late;
    farmBuilder->GenerateQuests(Request("Wood"));
    farmBuilder->GenerateQuests(Request("Wood"));
    EXPECT_EQ(Names(chains.size() - 3), (std::vector<std::string>{"CreateBuilding-LateFarm"}));
    EXPECT_EQ(Names(chains.size() - 2), (std::vector<std::string>{"CreateFarm-LateFarm"}));
    EXPECT_TRUE(Names(chains.size() - 1).empty());
}

// A building's dependents are asked for before it, each once; a missing entry is logged and skipped.
TEST_F(BuildingQuestsTest, DependentsComeFirst) {
    Building* bridge = Plain("Bridge", {{"Wood", 2}});
    Building* dock = Plain("Dock", {{"Wood", 2}});
    Building* tower = Plain("Tower", {{"Stone", 2}});
    tower->dependentBuildings = {platform::Ref<Building>(bridge), platform::Ref<Building>(),
                                 platform::Ref<Building>(dock), platform::Ref<Building>(bridge)};
    CreateBuildingDependendBuildingsQuestConfig dependents;
    auto* builder = GameObject::Create("b")->AddComponent<CreateBuildingMonoQuestBuilder>();
    builder->building = tower;
    builder->childQuests = {&dependents};
    platform::LogCapture log;
    builder->GenerateQuests(Request("Stone"));
    EXPECT_EQ(Names(0),
              (std::vector<std::string>{"CreateBuilding-Dock", "CreateBuilding-Bridge", "CreateBuilding-Tower"}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "You have missing in dependBuildings! resource: Stone"));
}

// An asset builder that makes one quest of its name and keeps the requests it was given.
class RecordingConfig : public BaseQuestConfig {
public:
    explicit RecordingConfig(std::string name) : name(std::move(name)) {}
    bool AbleGenerateQuest(QuestGenerationData) override { return true; }
    std::optional<QuestList> GenerateQuestImpl(const QuestGenerationData& data) override {
        requests.push_back(data);
        return QuestList{std::make_shared<FakeQuest>(this, data, name)};
    }
    std::string name;
    std::vector<QuestGenerationData> requests;
};

class AfterBuildingQuestsTest : public BuildingQuestsTest {
protected:
    // Gives the building its after-build builders as the level would: set before the component wakes.
    BuildingAdditionalQuests* AfterBuild(Building* building, std::vector<BaseQuestConfig*> configs,
                                         std::vector<BaseMonoQuestBuilder*> monos) {
        GameObject* root = building->gameObject();
        root->SetActive(false);
        auto* extra = root->AddComponent<BuildingAdditionalQuests>();
        extra->afterBuildQuests = std::move(configs);
        for (BaseMonoQuestBuilder* mono : monos)
            extra->afterBuildMonoQuests.emplace_back(mono);
        root->SetActive(true);
        return extra;
    }
    FakeMonoBuilder* Mono(std::vector<std::string> names, QuestInsertionType insertion) {
        auto* mono = GameObject::Create("After")->AddComponent<FakeMonoBuilder>();
        mono->names = std::move(names);
        mono->questInsertionType = insertion;
        return mono;
    }
    std::vector<std::vector<std::string>> AllNames() const {
        std::vector<std::vector<std::string>> all;
        for (size_t i = 0; i < chains.size(); ++i)
            all.push_back(Names(i));
        return all;
    }
};

// When the sawmill is asked for, the quests it brings follow: the asset builders' then the scene builders', each
// placed by its own insertion relative to the sawmill's chain. They are asked for the sawmill quest's kind and
// goal but are no prerequisites of it, and their own prerequisites are generated.
TEST_F(AfterBuildingQuestsTest, BuildingQuestBringsItsAfterBuildQuests) {
    Building* sawmill = Factory("Sawmill", "Wood", "Planks", {{"Wood", 3}});
    RecordingConfig front("front");
    FakeMonoBuilder* next = Mono({"first planks"}, QuestInsertionType::NewChainAfter);
    RecordingConfig fed("fed");
    FakeMonoBuilder* later = Mono({"more planks"}, QuestInsertionType::NewChainAfter);
    later->childQuests = {&fed};
    BuildingAdditionalQuests* extra = AfterBuild(sawmill, {&front}, {next, later});
    ASSERT_EQ(extra->AfterBuildQuests(), (std::vector<IQuestBuilder*>{&front, next, later}));

    CreateFactoryQuestConfig createFactory;
    AfterBuildingQuestConfig afterBuilding;
    createFactory.childQuests = {&afterBuilding};
    FakeBuilder deliver("deliver");
    deliver.children = {&createFactory};
    QuestGenerationData request = Request("Planks");
    FakeBuilder end("end");
    end.GenerateQuests(Request("Wood"));  // a chain that already follows
    deliver.GenerateQuests(request);

    EXPECT_EQ(AllNames(),
              (std::vector<std::vector<std::string>>{
                  {"front", "CreateFactory-Sawmill", "deliver1"}, {"fed", "more planks"}, {"first planks"}, {"end1"}}));
    BaseQuest* factoryQuest = chains[0]->Quests[1].get();
    ASSERT_EQ(front.requests.size(), 1u);
    EXPECT_EQ(front.requests[0].ParentQuest, nullptr);
    EXPECT_EQ(front.requests[0].ThingConfig, Kind("Planks"));
    EXPECT_EQ(front.requests[0].DestinationValue, factoryQuest->QuestDestinationValue());
    EXPECT_EQ(front.requests[0].TargetChain, chains[0]);
    ASSERT_EQ(fed.requests.size(), 1u);
    EXPECT_EQ(fed.requests[0].ParentQuest, later->made[0]) << "an after-build quest has prerequisites of its own";
    EXPECT_TRUE(factoryQuest->ChildQuests().empty()) << "building the sawmill closes none of them";
}

struct NothingCase {
    const char* name;
    bool buildingQuest;  // the parent is a building quest, else a plain quest
    bool building;       // the building quest has its building
    bool component;      // the building carries after-build builders
};

class AfterBuildingNothingTest : public AfterBuildingQuestsTest, public testing::WithParamInterface<NothingCase> {};

// Without a building quest as parent, its building, or the building's after-build component, nothing comes.
TEST_P(AfterBuildingNothingTest, GeneratesNothing) {
    const NothingCase& c = GetParam();
    Building* hut = Plain("Hut", {{"Wood", 2}});
    FakeMonoBuilder* mono = Mono({"after"}, QuestInsertionType::NewChainAfter);
    if (c.component) AfterBuild(hut, {}, {mono});
    FakeBuilder owner("owner");
    QuestGenerationData request = Request("Wood");
    std::shared_ptr<BaseQuest> parent =
        c.buildingQuest ? BuildingQuestHelper::Make<CreateBuildingQuest>(&owner, request, c.building ? hut : nullptr)
                        : std::make_shared<FakeQuest>(&owner, request, "plain");
    request.TargetChain->Quests.push_back(parent);
    request.ParentQuest = parent.get();
    AfterBuildingQuestConfig afterBuilding;
    platform::LogCapture log;
    EXPECT_FALSE(afterBuilding.AbleGenerateQuest(request));
    afterBuilding.GenerateQuests(request);
    EXPECT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0]->Quests.size(), 1u);
    EXPECT_TRUE(mono->made.empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(AfterBuilding, AfterBuildingNothingTest,
                         testing::Values(NothingCase{"ParentIsNoBuildingQuest", false, true, true},
                                         NothingCase{"BuildingQuestWithoutBuilding", true, false, true},
                                         NothingCase{"BuildingWithoutAfterBuildQuests", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
