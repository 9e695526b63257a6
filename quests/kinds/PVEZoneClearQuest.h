#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/kinds/BaseQuest.h"

class PVEZone;

// Clear a monster zone: goal and progress are the zone's, done once none of its monsters lives. The arrow points
// at the first living monster.
class PVEZoneClearQuest : public BaseQuest {
public:
    PVEZoneClearQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData);

    PVEZone* TrackedPVEZone() const { return trackedPVEZone.Get(); }
    void SetTrackedPVEZone(PVEZone* zone) { trackedPVEZone = zone; }

    std::string QuestName() const override { return "PVEZoneClearQuest"; }
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;

protected:
    void StartListen() override;
    void StopListen() override;
    void RebuildArrowUsual() override { RebuildArrowSimple(); }
    void RebuildArrowSimple() override;

private:
    platform::Ref<PVEZone> trackedPVEZone;
    platform::Subscription valueChanged;
};
