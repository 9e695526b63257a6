/*
 * Registers the farm builder; its generation logic comes from the BuildingMonoQuestBuilder
 * template.
 */
#include "quests/builders/CreateFarmMonoQuestBuilder.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CreateFarmMonoQuestBuilder);
