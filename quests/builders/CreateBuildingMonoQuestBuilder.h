#pragma once
#include "quests/builders/BuildingMonoQuestBuilder.h"

// Asks for one authored building, unless it stands from the start or is already asked for.
class CreateBuildingMonoQuestBuilder : public BuildingMonoQuestBuilder<CreateBuildingQuest, IBuildingQuest> {};
