/*
 * Declares the generator, the settings it is authored with and the text names of its insertion
 * points. Callers run Initialize once the scene is there, then GenerateAllQuests, which combines
 * the pattern's stages with both custom lists. The private state is shared with builders during
 * generation: every request is a copy of one template plus pointers to the chains and quests held
 * here. HasQuest reads those same chains to avoid asking twice for the same thing.
 */
#pragma once
#include "economy/things/ThingConfig.h"
#include "platform/core/Object.h"
#include "quests/QuestGenerationData.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsGroup.h"
#include "quests/builders/BaseMonoQuestBuilder.h"
#include "quests/configs/BaseQuestConfig.h"
#include "quests/configs/PutResourcesOnMainBuildingQuestConfig.h"
#include "quests/kinds/BaseQuest.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Forward declarations are enough, since both types appear here only inside vector reference
// parameters.
struct PatternStage;
struct StageThing;

// Builds a level's quest chains from its main construction: a chain per stage thing, the end quests for what no
// stage asks for in full, and the authored custom stages around them.
class QuestsGenerator {
public:
    struct CustomStage {
        // The points at which GenerateAllQuests inserts custom stages. AfterEachStage comes up
        // once per pattern stage, so such an entry yields its quests three times in a level with
        // three stages; the others come up at most once.
        enum class CustomAddType : int32_t {
            BeforeAll = 0,
            AfterEachStage = 10,
            BeforeEndQuests = 20,
            InEndQuests = 30,
            AfterEndQuests = 40
        };

        CustomAddType AddType = CustomAddType::BeforeAll;
        // Either builder may be null; a stage with neither produces no quests.
        BaseQuestConfig* ConfigQuest = nullptr;
        platform::Ref<BaseMonoQuestBuilder> MonoQuset;
        ::ThingConfig* ThingConfig = nullptr;
        int DestinationValue = 1;
        bool GenerateChildQuests = true;

        template <class V>
        void Fields(V& v) {
            // A visitor sees only what is listed here, so a new authored setting needs its own
            // line.
            v("AddType", AddType);
            v("ConfigQuest", ConfigQuest);
            v("MonoQuset", MonoQuset);
            v("ThingConfig", ThingConfig);
            v("DestinationValue", DestinationValue);
            v("GenerateChildQuests", GenerateChildQuests);
        }
    };

    // Builds both the stage and the end quests; while it is null their chains stay empty and are
    // erased at the end.
    PutResourcesOnMainBuildingQuestConfig* initialQuestConfig = nullptr;
    std::vector<CustomStage> customStages;
    std::vector<CustomStage> sceneCustomStages;

    template <class V>
    void Fields(V& v) {
        v("initialQuestConfig", initialQuestConfig);
        v("customStages", customStages);
        v("sceneCustomStages", sceneCustomStages);
    }

    QuestsGenerator();

    // Fills the request template from the scene; logged and left unfilled without an in-game controller.
    void Initialize();
    // The returned list is a copy, but its chains are shared with this object, so changes to a
    // chain show on both sides.
    QuestChainList GenerateAllQuests();

    QuestGenerationData CreateNewChainAndData();
    void GenerateStageQuests(const std::vector<StageThing>& stageThings);
    void GenerateEndQuests(const std::vector<PatternStage>& stages);
    void IterateCustomQuests(const std::vector<CustomStage>& stages, CustomStage::CustomAddType addType);
    void GenerateCustom(CustomStage::CustomAddType addType);
    // Some quest made so far belongs to a builder of type T and asks for that many of the very kind.
    template <class T>
    bool HasQuest(const ::ThingConfig* withThing, int withDestinationValue) const {
        // The goal must match exactly: a quest for 8 does not stop a request for 10. Kinds are
        // compared by pointer.
        for (const auto& chain : questChains)
            for (const auto& quest : chain->Quests)
                if (dynamic_cast<T*>(quest->QuestBuilder()) && quest->ThingConfig() == withThing &&
                    quest->QuestDestinationValue() == withDestinationValue)
                    return true;
        return false;
    }

    const QuestGenerationData& BaseQuestGenerationData() const { return baseQuestGenerationData; }

private:
    void NewGroup();
    void RemoveFakeQuests();

    QuestChainList questChains;
    // Not owned; stays null until Initialize finds a main construction with a pattern.
    ThingsPattern* mainPattern = nullptr;
    QuestGenerationData baseQuestGenerationData;
    // Set from construction on, because NewGroup reads its Index.
    std::shared_ptr<QuestsGroup> currentQuestsGroup;
    std::vector<std::shared_ptr<BaseQuest>> madeQuests;
};

template <>
struct platform::EnumNames<QuestsGenerator::CustomStage::CustomAddType> {
    using T = QuestsGenerator::CustomStage::CustomAddType;
    static constexpr bool defined = true;
    // A new CustomAddType value needs a row here to have a name, and a GenerateCustom call to take
    // effect.
    static constexpr std::pair<const char*, T> values[] = {{"BeforeAll", T::BeforeAll},
                                                           {"AfterEachStage", T::AfterEachStage},
                                                           {"BeforeEndQuests", T::BeforeEndQuests},
                                                           {"InEndQuests", T::InEndQuests},
                                                           {"AfterEndQuests", T::AfterEndQuests}};
};
