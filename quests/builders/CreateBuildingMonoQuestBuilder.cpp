/*
 * Registers the builder; its generation logic comes from the BuildingMonoQuestBuilder template.
 */
#include "quests/builders/CreateBuildingMonoQuestBuilder.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CreateBuildingMonoQuestBuilder);
