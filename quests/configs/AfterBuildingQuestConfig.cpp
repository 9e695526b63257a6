/*
 * Lets a building quest bring in the follow-up quests authored on its building.
 * GetAdditionalQuests goes from the parent quest to the building and its BuildingAdditionalQuests
 * component, and GenerateQuests forwards the request to each builder listed there.
 */
#include "quests/configs/AfterBuildingQuestConfig.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "quests/BuildingAdditionalQuests.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/IBuildingQuest.h"
#include "world/buildings/Building.h"

BLOCKYARD_REGISTER(AfterBuildingQuestConfig);

// Returns null at the first missing link: no parent, a parent that is not a building quest, no
// building, no game object or no component.
BuildingAdditionalQuests* AfterBuildingQuestConfig::GetAdditionalQuests(const QuestGenerationData& generationData) {
    auto* buildingQuest = dynamic_cast<IBuildingQuest*>(generationData.ParentQuest);
    if (!buildingQuest) return nullptr;
    Building* building = buildingQuest->Building();
    if (!building || !building->gameObject()) return nullptr;
    return building->gameObject()->GetComponent<BuildingAdditionalQuests>();
}

void AfterBuildingQuestConfig::GenerateQuests(QuestGenerationData generationData) {
    BuildingAdditionalQuests* additional = GetAdditionalQuests(generationData);
    if (!additional) return;
    // Not null here, because the lookup above succeeds only with a parent quest.
    const BaseQuest* parent = generationData.ParentQuest;
    for (IQuestBuilder* builder : additional->AfterBuildQuests()) {
        // Not prerequisites of the building quest: each builder places its quests by its own insertion type.
        QuestGenerationData data = generationData;
        data.ParentQuest = nullptr;
        // Kind and goal come from the parent quest, replacing those of the request.
        data.ThingConfig = parent->ThingConfig();
        data.DestinationValue = parent->QuestDestinationValue();
        builder->GenerateQuests(data);
    }
}

bool AfterBuildingQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    BuildingAdditionalQuests* additional = GetAdditionalQuests(generationData);
    return additional && !additional->AfterBuildQuests().empty();
}

// GenerateQuests is overridden to forward requests and does not come here, so a call is logged as
// an error.
std::optional<QuestList> AfterBuildingQuestConfig::GenerateQuestImpl(const QuestGenerationData&) {
    platform::Log::Error("AfterBuildingQuestConfig makes no quests of its own");
    return std::nullopt;
}
