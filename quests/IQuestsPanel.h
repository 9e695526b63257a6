#pragma once

// The quest HUD as the quest controller sees it: whether it is ready for the next quest to become active (it
// has shown and paid the one before).
class IQuestsPanel {
public:
    virtual ~IQuestsPanel() = default;
    virtual bool ReadyForNextQuest() const = 0;
};
