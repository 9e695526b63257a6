/*
 * Hands generation to QuestGeneratorExtensions, passing itself as the builder and its
 * GenerateQuestImpl as the step that makes the quests.
 */
#include "quests/builders/BaseMonoQuestBuilder.h"

std::vector<IQuestBuilder*> BaseMonoQuestBuilder::ChildQuestBuilders() const {
    return std::vector<IQuestBuilder*>(childQuests.begin(), childQuests.end());
}

void BaseMonoQuestBuilder::GenerateQuests(QuestGenerationData generationData) {
    QuestGeneratorExtensions::GenerateQuests(
        this, generationData, [this](const QuestGenerationData& data) { return GenerateQuestImpl(data); });
}
