#pragma once
#include "platform/core/Event.h"

#include <functional>

class AdsItemPanel;

// An offer's hold on the boost popup's taken and closing events while the popup is open for it.
class AdsPanelListener {
public:
    void Listen(AdsItemPanel* panel, std::function<void()> onTaken, std::function<void()> onStartHide);
    void Stop();

private:
    platform::Subscription takenSubscription;
    platform::Subscription hideSubscription;
};
