#pragma once
#include "platform/core/Event.h"
#include "ui/panels/base/CanvasGroupPanel.h"

// The HUD button that opens the inventory screen; hidden until the player owns an item that is not a skin.
class ShowInventoryPanelButton : public CanvasGroupPanel {
public:
    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
    }

    void Awake() override;
    void ShowInfoPanel();
    static bool NeedShow();

private:
    platform::Subscription itemAdded;
};
