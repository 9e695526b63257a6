#include "ui/FactoryUpgradeUIElement.h"

#include "economy/AdvertesimentModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>
#include <cmath>

BLOCKYARD_REGISTER(FactoryUpgradeUIElement);

void FactoryUpgradeUIElement::Initialize(AdvertesimentModule* owner, LandscapeZoneConfig* zone) {
    module = owner;
    landscapeZone = zone;
}

void FactoryUpgradeUIElement::Show() {
    shown = true;
    Apply();
}

void FactoryUpgradeUIElement::Hide() {
    shown = false;
    Apply();
}

void FactoryUpgradeUIElement::HideImmediatelly() {
    shown = false;
    Apply();
}

void FactoryUpgradeUIElement::HideAll() {
    hiddenForGood = true;
    Apply();
}

void FactoryUpgradeUIElement::ShowDelay(float value) {
    if (platform::Text* text = delayText.Get()) text->SetText(fmt::format("{0}", static_cast<int>(std::ceil(value))));
}

void FactoryUpgradeUIElement::OnRewardedWatched() {
    if (module && !hiddenForGood) module->ApplyAdvertisement();
}

void FactoryUpgradeUIElement::Apply() {
    if (platform::GameObject* shownPart = content.Get()) shownPart->SetActive(IsShown());
}
