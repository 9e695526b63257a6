#pragma once
#include "quests/kinds/BaseQuest.h"

namespace platform {
class Component;
}

// A quest done at a merchant of the level: the arrow points at him, and the goal may be met before it shows.
class MerchantQuest : public BaseQuest {
public:
    using BaseQuest::BaseQuest;

    void OnAllQuestsInitialized() override { TryFinishImmediatelly(); }

protected:
    // Completes the quest when the goal is already met.
    virtual void TryFinishImmediatelly() = 0;
    void Complete();
    // The merchant's place and landscape zone; none without him.
    static std::optional<CollectResourceQuestResult> TargetOf(platform::Component* merchant);

    void StartWorkWithArrowUsual() override { Aim(); }
    void RebuildArrowUsual() override;
    void RebuildArrowSimple() override { Aim(); }

private:
    void Aim();
};
