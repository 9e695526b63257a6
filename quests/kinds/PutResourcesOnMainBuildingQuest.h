#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/planning/CollectResourcesContext.h"

#include <memory>

class CollectResourcesQuestHelper;
class LandscapeZoneConfig;
class QuestsController;
class ThingsPattern;

// Bring so many things of a kind to the main construction. Goal and progress are read from the construction's
// pattern in carried things, so the quest follows what the construction really holds.
class PutResourcesOnMainBuildingQuest : public BaseQuest {
public:
    PutResourcesOnMainBuildingQuest(IQuestBuilder* questBuilder, const QuestGenerationData& data);
    ~PutResourcesOnMainBuildingQuest() override;

    // What earlier delivery quests of the kind already ask for.
    int GetBaseValue() const override;
    std::string QuestName() const override;
    std::string GetDescription() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;

    // The aiming step of the usual arrow mode.
    void WorkWithThings();

protected:
    void StartListen() override;
    void StopListen() override;
    void StartWorkWithArrowUsual() override;
    void StopWorkWithArrowUsual() override;
    void RebuildArrowUsual() override;
    void RebuildArrowSimple() override;

private:
    int Increased(int nodes) const;
    platform::Transform* GetPatternQuestTarget() const;
    // The landscape zone the main construction stands in (none in a level of one zone).
    LandscapeZoneConfig* MainZone() const;
    QuestsController* Controller() const;

    std::unique_ptr<CollectResourcesQuestHelper> collectResourcesHelper;
    platform::Ref<ThingsPattern> mainPattern;
    mutable platform::Ref<QuestsController> questsController;
    CollectResourcesContext context;
    platform::Subscription placed, zoneChanged;
};
