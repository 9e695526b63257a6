#pragma once
#include "platform/core/GameObject.h"
#include "ui/panels/base/BasePanel.h"

class SettingsPanel;

// The HUD button that opens and closes the settings window.
class SettingsButtonPanel : public BasePanel {
public:
    platform::Ref<SettingsPanel> settings;

    template <class V>
    void Fields(V& v) {
        v("settings", settings);
    }

    void Show() override {}
    void Hide() override {}
    // Closes the window when it is open or opening, else opens it.
    void Click();
};
