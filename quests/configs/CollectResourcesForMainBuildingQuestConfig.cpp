/*
 * Answers Fake while its own switch is nonzero, and otherwise defers to the parent class, which
 * applies the general switch and the per-building choice.
 */
#include "quests/configs/CollectResourcesForMainBuildingQuestConfig.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CollectResourcesForMainBuildingQuestConfig);

QuestGenerationType CollectResourcesForMainBuildingQuestConfig::GetQuestGenerationType(
    QuestGenerationData generationData) {
    if (Tovik::gameConfig().skipMainBuildingCollectQuests != 0) return QuestGenerationType::Fake;
    return CollectResourcesQuestConfig::GetQuestGenerationType(generationData);
}
