#pragma once
#include "quests/QuestGenerationData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseQuest;
class IQuestBuilder;

using QuestList = std::vector<std::shared_ptr<BaseQuest>>;
// A builder's quest factory: the quests for one request, neither inserted nor typed.
using GenerateQuestImpl = std::function<std::optional<QuestList>(const QuestGenerationData&)>;

// The generation routine that every builder shares.
class QuestGeneratorExtensions {
public:
    // Makes the builder's quests, puts each at the front of its chain and generates its prerequisites.
    static void GenerateQuests(IQuestBuilder* builder, const QuestGenerationData& generationData,
                               const GenerateQuestImpl& generateMethod);
    static void GenerateChildQuests(IQuestBuilder* builder, QuestGenerationData generationData, BaseQuest* parentQuest);
    static std::string TryGetQuestDebugName(const IQuestBuilder* builder);
};
