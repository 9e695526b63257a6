/*
 * Exposes the child configs as plain builder pointers and hands generation to the shared routine,
 * with GenerateQuestImpl as the callback.
 */
#include "quests/configs/BaseQuestConfig.h"

std::vector<IQuestBuilder*> BaseQuestConfig::ChildQuestBuilders() const {
    return std::vector<IQuestBuilder*>(childQuests.begin(), childQuests.end());
}

void BaseQuestConfig::GenerateQuests(QuestGenerationData generationData) {
    QuestGeneratorExtensions::GenerateQuests(
        this, generationData, [this](const QuestGenerationData& data) { return GenerateQuestImpl(data); });
}
