/*
 * Joins a building's asset and scene quest builders into one list at Awake, leaving out empty
 * references; until then the list is empty.
 */
#include "quests/BuildingAdditionalQuests.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BuildingAdditionalQuests);

void BuildingAdditionalQuests::Awake() {
    afterBuildQuestList.clear();
    for (BaseQuestConfig* config : afterBuildQuests)
        if (config) afterBuildQuestList.push_back(config);
    for (const auto& mono : afterBuildMonoQuests)
        if (BaseMonoQuestBuilder* builder = mono.Get()) afterBuildQuestList.push_back(builder);
}
