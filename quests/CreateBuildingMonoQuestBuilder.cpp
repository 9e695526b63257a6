/*
 * Registers CreateBuildingMonoQuestBuilder with the platform.
 */
#include "quests/CreateBuildingMonoQuestBuilder.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CreateBuildingMonoQuestBuilder);
