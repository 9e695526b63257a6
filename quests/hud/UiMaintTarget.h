#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

class QuestProgressCircle;
class QuestsController;
struct QuestsGroup;
namespace platform {
class Image;
class Template;
class Text;
}  // namespace platform

// The level's progress bar on the quest HUD: fills with the quests done so far, a circle marking the end of each
// stage's quests, and the level counter beside it.
class UiMaintTarget : public platform::Component {
public:
    struct GroupInfo {
        std::shared_ptr<QuestsGroup> Group;
        int QuestsCount = 0;
        platform::Ref<QuestProgressCircle> Circle;
    };

    platform::Ref<platform::Image> progressImage;
    platform::Ref<platform::Text> levelCounter;
    platform::Template* questProgressCircleTemplate = nullptr;

    template <class V>
    void Fields(V& v) {
        v("progressImage", progressImage);
        v("levelCounter", levelCounter);
        v("questProgressCircleTemplate", questProgressCircleTemplate);
    }

    void Start() override;
    const std::vector<GroupInfo>& GroupInfos() const { return groupInfos; }
    int TottalCount() const { return tottalCount; }

private:
    void OnQuestChainsChanged();
    void OnActiveQuestChanged();
    platform::Routine AnimateBar(float target);

    platform::Ref<QuestsController> questsController;
    int tottalCount = 0;
    std::vector<GroupInfo> groupInfos;
    platform::RoutineHandle barRoutine;
    platform::Subscription chainsChanged, activeChanged;
};
