/*
 * Counts frame time down and redraws the localized loading caption with the next number of dots.
 */
#include "ui/widgets/LoadingDotsText.h"

#include "frame/kit/VxManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

#include <string>

BLOCKYARD_REGISTER(LoadingDotsText);

void LoadingDotsText::Update() {
    lastDotsTime -= platform::Time::deltaTime();
    if (lastDotsTime >= 0) return;
    lastDotsTime = delayBetweenDots;
    // With dotsCount 3 the index runs 0, 1, 2, 3, 0, giving four captions.
    currentDotIndex = currentDotIndex >= dotsCount ? 0 : currentDotIndex + 1;
    if (text) text->SetText(VxManager::Instance().GetLocalizedString("LOADING") + std::string(currentDotIndex, '.'));
}
