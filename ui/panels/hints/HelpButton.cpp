/*
 * Opens the kit's support page when the registered OnHelp is called.
 */
#include "ui/panels/hints/HelpButton.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(HelpButton);
BLOCKYARD_REGISTER_METHOD(HelpButton, OnHelp);

void HelpButton::OnHelp() {
    Tovik::OpenSupportPage("");
}
