#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class QuestsController;
class ThingsPattern;

// Lets the main construction take from the player only the kinds that delivery quests ask for, from the first
// quest to the end of the active quest's group.
class MainPatternQuestObserver : public platform::Component {
public:
    void Awake() override;
    void Start() override;

    void UpdateAllowed();

private:
    platform::Ref<ThingsPattern> pattern;
    platform::Ref<QuestsController> questsController;
    platform::Subscription chainsChanged, activeChanged;
};
