#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/planning/CollectResourcesContext.h"

#include <memory>

class BackPackController;
class CollectResourcesQuestHelper;

// Carry so many things of a kind: counts the things of the kind that reach the backpack while it listens, from
// what the backpack already holds when listening starts.
class CollectResourcesQuest : public BaseQuest {
public:
    CollectResourcesQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData);
    ~CollectResourcesQuest() override;

    std::string QuestName() const override;
    std::string GetDescription() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;

protected:
    void StartListen() override;
    void StopListen() override;
    void StartWorkWithArrowUsual() override;
    void StopWorkWithArrowUsual() override;
    void RebuildArrowUsual() override;
    void RebuildArrowSimple() override;

private:
    void OnActiveZoneChanged();

    platform::Ref<BackPackController> playerBackPack;
    std::unique_ptr<CollectResourcesQuestHelper> collectResourcesHelper;
    CollectResourcesContext context;
    platform::Subscription added, zoneChanged;
};
