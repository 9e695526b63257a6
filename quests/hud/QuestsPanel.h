#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "quests/IQuestsPanel.h"
#include "ui/panels/base/CanvasGroupPanel.h"

#include <vector>

class BaseQuest;
class QuestsController;
class QuestVisualBlock;
namespace platform {
class Template;
}

// The quest HUD: shows the active quest in its block and lets the controller move on once that block has played
// its finish; quests that complete in the background pop up in short-lived blocks of their own.
class QuestsPanel : public CanvasGroupPanel, public IQuestsPanel {
public:
    platform::Ref<QuestVisualBlock> activeBlock;
    platform::Template* additiveQuestsTemplate = nullptr;
    platform::Ref<platform::Transform> additiveQuestsTransform;
    std::vector<platform::Ref<QuestVisualBlock>> additiveBlocksCache;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("activeBlock", activeBlock);
        v("additiveQuestsTemplate", additiveQuestsTemplate);
        v("additiveQuestsTransform", additiveQuestsTransform);
        v("additiveBlocksCache", additiveBlocksCache);
    }

    void Awake() override;
    void OnDestroy() override;

    bool ReadyForNextQuest() const override;
    void SetQuest(BaseQuest* quest);
    void SetPause(bool value);
    void AllowShowMeHow(bool showFinger);
    void RecreateShowMeHow(bool showFinger);
    void ShowAdditiveQuest(BaseQuest* quest);

    BaseQuest* ActiveQuest() const { return activeQuest; }

private:
    void Follow(QuestsController* controller);

    platform::Ref<QuestsController> questsController;
    platform::Subscription questsWatch;
    BaseQuest* activeQuest = nullptr;
    bool currentPauseValue = false;
    platform::Subscription activeChanged;
    platform::Subscription questCompleted;
};
