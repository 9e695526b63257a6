#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "quests/builders/BaseMonoQuestBuilder.h"
#include "quests/configs/BaseQuestConfig.h"

#include <vector>

// The quests a building brings once it stands: their builders run right after the quest that builds it.
class BuildingAdditionalQuests : public platform::Component {
public:
    std::vector<BaseQuestConfig*> afterBuildQuests;
    std::vector<platform::Ref<BaseMonoQuestBuilder>> afterBuildMonoQuests;

    template <class V>
    void Fields(V& v) {
        v("afterBuildQuests", afterBuildQuests);
        v("afterBuildMonoQuests", afterBuildMonoQuests);
    }

    void Awake() override;

    // The asset builders first, then the scene ones.
    const std::vector<IQuestBuilder*>& AfterBuildQuests() const { return afterBuildQuestList; }

private:
    std::vector<IQuestBuilder*> afterBuildQuestList;
};
