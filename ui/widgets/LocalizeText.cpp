/*
 * Puts localized text on the label once, at Start or as soon as the kit is initialized.
 */
#include "ui/widgets/LocalizeText.h"

#include "frame/kit/Tovik.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(LocalizeText);

void LocalizeText::Start() {
    if (key.empty()) return;
    if (Tovik::isInitialized())
        Apply();
    else
        StartRoutine(WaitForKit());
}

platform::Routine LocalizeText::WaitForKit() {
    // Asking for the string waits until the kit reports itself initialized; an empty key never
    // gets here.
    co_await platform::Until{[] { return Tovik::isInitialized(); }};
    Apply();
}

void LocalizeText::Apply() {
    if (auto* label = GetComponent<platform::Text>()) label->SetText(Tovik::getLocalizedString(key));
}
