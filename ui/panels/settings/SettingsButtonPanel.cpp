/*
 * Toggles the settings panel on a press; its active flag is already false during the fade-out, so
 * a press then reopens it.
 */
#include "ui/panels/settings/SettingsButtonPanel.h"

#include "platform/core/Registration.h"
#include "ui/panels/settings/SettingsPanel.h"

BLOCKYARD_REGISTER(SettingsButtonPanel);
BLOCKYARD_REGISTER_METHOD(SettingsButtonPanel, Click);

void SettingsButtonPanel::Click() {
    if (!settings) return;
    if (settings->IsActive())
        settings->Hide();
    else
        settings->Activate();
}
