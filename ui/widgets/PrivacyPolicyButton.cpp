/*
 * Hands the privacy-policy link to the system browser, asking the kit for it at each press.
 */
#include "ui/widgets/PrivacyPolicyButton.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "platform/services/Browser.h"

BLOCKYARD_REGISTER(PrivacyPolicyButton);
BLOCKYARD_REGISTER_METHOD(PrivacyPolicyButton, OpenPrivacyPolicy);

void PrivacyPolicyButton::OpenPrivacyPolicy() {
    platform::Browser::OpenUrl(Tovik::GetPrivacyPolicyLink());
}
