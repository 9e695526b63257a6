/*
 * Holds one pair of popup subscriptions: Listen fills both, Stop drops both, and a null panel
 * leaves the current pair as it was.
 */
#include "world/boosts/AdsPanelListener.h"

#include "ui/panels/ads/AdsItemPanel.h"

void AdsPanelListener::Listen(AdsItemPanel* panel, std::function<void()> onTaken, std::function<void()> onStartHide) {
    if (!panel) return;
    takenSubscription = panel->OnTaken.Subscribe(std::move(onTaken));
    hideSubscription = panel->OnStartHide.Subscribe(std::move(onStartHide));
}

void AdsPanelListener::Stop() {
    takenSubscription.Reset();
    hideSubscription.Reset();
}
