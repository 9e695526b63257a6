#pragma once
#include "platform/core/Event.h"
#include "ui/panels/base/CanvasGroupPanel.h"

// Tells the player what to do when money runs short; opened by the upgrade panels.
class InsufficientFundsPanel : public CanvasGroupPanel {
public:
    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
    }

    // The way to the merchant: this panel and the upgrade panel close. Levels have no merchant yet, so the view
    // is not turned toward one.
    void ShowMerchant();
    // The way to the world map: this panel and the upgrade panel close and the HUD's map button, when there is
    // one, points at itself.
    void ShowMapButton();
    void Close() { Hide(); }

    // Heard by the map button of the level's HUD.
    platform::Event<> OnMapButtonAsked;

private:
    void HideWithUpgrades();
};
