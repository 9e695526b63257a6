#pragma once
#include "frame/states/InGameContext.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "quests/IQuestsPanel.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"

#include <string>
#include <vector>

// Stands in for the quest HUD: pays the active quest once it is completed and is ready as soon as it has been
// paid (the HUD would play its animations in between). Records the quests in the order it paid them. It takes the
// HUD's slot as the HUD does.
class ScriptedQuestsPanel : public platform::Component, public IQuestsPanel {
public:
    void Awake() override { InGameContext::Enter<IQuestsPanel>(this); }
    void OnDestroy() override { InGameContext::Leave<IQuestsPanel>(this); }
    bool ReadyForNextQuest() const override {
        BaseQuest* active = controller ? controller->ActiveQuest() : nullptr;
        return ready && (!active || active->IsRewardTaken() || !active->IsCompleted());
    }
    void Update() override {
        if (!controller) controller = platform::Scene::FindObjectOfType<QuestsController>();
        BaseQuest* active = controller ? controller->ActiveQuest() : nullptr;
        if (active && active->IsCompleted() && !active->IsRewardTaken() && controller->PayReward(active))
            paid.push_back(active->QuestName() + " " + std::to_string(active->QuestDestinationValue()));
    }

    bool ready = true;
    platform::Ref<QuestsController> controller;
    std::vector<std::string> paid;
};
