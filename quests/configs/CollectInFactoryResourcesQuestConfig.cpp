/*
 * Works one step back in production: it finds the factory that makes the requested kind and asks
 * for that factory's inputs. AbleGenerateQuest and GenerateQuestImpl share the inherited
 * GetFactoryBuilding, so both settle on the same factory for the same data.
 */
#include "quests/configs/CollectInFactoryResourcesQuestConfig.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "world/buildings/Building.h"

#include <algorithm>

BLOCKYARD_REGISTER(CollectInFactoryResourcesQuestConfig);

bool CollectInFactoryResourcesQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    return GetFactoryBuilding(generationData) != nullptr;
}

std::optional<QuestList> CollectInFactoryResourcesQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    Building* building = GetFactoryBuilding(generationData);
    if (!building) return std::nullopt;
    const auto& out = building->ProductionOut();
    if (std::none_of(out.begin(), out.end(),
                     [&](const ProductionInfo& l) { return l.Thing == generationData.ThingConfig; })) {
        platform::Log::Error("WTF? Can't find factory for conifg " +
                             (generationData.ThingConfig ? generationData.ThingConfig->Name() : std::string("(none)")));
        return std::nullopt;
    }
    // The owner does not affect the cap on counts: MakeQuest runs on this object and reads its
    // maxCount.
    IQuestBuilder* owner =
        collectResourcesQuestConfig ? static_cast<IQuestBuilder*>(collectResourcesQuestConfig) : this;
    QuestList quests;
    // A DestinationValue of 3 and a line Count of 4 ask for 12; a value of 5 gives 20, cut to 16
    // under the default maxCount.
    for (const ProductionInfo& line : building->ProductionIn())
        quests.push_back(MakeQuest(owner, generationData, line.Thing, generationData.DestinationValue * line.Count));
    return quests;
}
