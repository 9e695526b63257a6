#pragma once
#include "quests/builders/BuildingMonoQuestBuilder.h"

// Asks for one authored farm, unless it stands from the start or a farm quest already asks for it.
class CreateFarmMonoQuestBuilder : public BuildingMonoQuestBuilder<CreateFarmQuest> {
protected:
    bool Accepts(const Building& b) const override { return b.BuildingType() == BuildingType::Farm; }
};
