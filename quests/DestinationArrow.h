#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <functional>

class BaseQuest;
class LandscapeZoneConfig;

// The ground arrow toward the active quest's target. For now it keeps what the quests ask of it (the quest it
// serves, the target and whether it is shown); its look and motion come later.
class DestinationArrow : public platform::Component {
public:
    float nextAutoDelayTime = 0;  // seconds until the next automatic re-aim

    void SetQuest(BaseQuest* quest);
    void Deactivate();
    void SetTarget(platform::Transform* newTarget, LandscapeZoneConfig* zoneConfig, bool alwaysShowValue);
    void Hide(const std::function<void()>& onComplete);

    BaseQuest* ActiveQuest() const { return activeQuest; }
    platform::Transform* Target() const { return target.Get(); }
    LandscapeZoneConfig* TargetZone() const { return targetZone; }
    bool IsShown() const { return shown; }

private:
    BaseQuest* activeQuest = nullptr;
    platform::Ref<platform::Transform> target;
    LandscapeZoneConfig* targetZone = nullptr;
    bool shown = false;
};
