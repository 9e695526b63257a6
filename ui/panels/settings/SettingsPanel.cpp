/*
 * Opens and closes the settings window with a fade. Activate enables the object and fades it in;
 * Hide clears the active flag and input at once but leaves disabling the object to the end of the
 * fade. The hold on the screen follows the object's enabling and disabling, so it lasts through
 * the fade-out.
 */
#include "ui/panels/settings/SettingsPanel.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "platform/services/Browser.h"
#include "platform/tween/Tweens.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/settings/SettingsBlock.h"

using namespace platform;

BLOCKYARD_REGISTER(SettingsPanel);
BLOCKYARD_REGISTER_METHOD(SettingsPanel, OpenPrivacyPolicy);
BLOCKYARD_REGISTER_METHOD(SettingsPanel, OnClickRevokeGdprConsent);

void SettingsPanel::Activate() {
    if (settingsButtonTransform && originSettingsButtonTransform)
        settingsButtonTransform->SetPosition(originSettingsButtonTransform->position());
    gameObject()->SetActive(true);
    isActive = true;
    if (settingsBlock) settingsBlock->Activate();
    if (!selfGroup) return;
    selfGroup->interactable = true;
    selfGroup->blocksRaycasts = true;
    // A fade-out still running would otherwise end by deactivating the reopened window.
    Tweens::Kill(selfGroup.Get());
    Tweens::FadeTo(selfGroup.Get(), 1.0f, fadeTime).SetRealTime();
}

void SettingsPanel::Hide() {
    isActive = false;
    if (!selfGroup) {
        Deactivate();
        return;
    }
    Tweens::Kill(selfGroup.Get());
    // The window may be destroyed before the fade ends, so the callback checks this reference
    // instead of using a bare pointer.
    Ref<SettingsPanel> self(this);
    Tweens::FadeTo(selfGroup.Get(), 0.0f, fadeTime).SetRealTime().OnComplete([self] {
        if (self) self->Deactivate();
    });
    selfGroup->interactable = false;
    selfGroup->blocksRaycasts = false;
}

void SettingsPanel::Deactivate() {
    gameObject()->SetActive(false);
    if (selfGroup) selfGroup->SetAlpha(0);
}

void SettingsPanel::OnEnable() {
    // An unknown answer counts as not applicable and hides the button.
    if (gdrpButton) gdrpButton->SetActive(Tovik::isGdprApplicable().value_or(false));
    if (GameUIController* ui = GameUIController::Instance()) ui->HoldScreen(true, this);
}

void SettingsPanel::OnDisable() {
    if (GameUIController* ui = GameUIController::Instance()) ui->HoldScreen(false, this);
}

void SettingsPanel::OpenPrivacyPolicy() {
    Browser::OpenUrl(Tovik::GetPrivacyPolicyLink());
}

void SettingsPanel::OnClickRevokeGdprConsent() {
    Tovik::revokeGdprConsent();
    Hide();
}
