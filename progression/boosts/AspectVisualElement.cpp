/*
 * Binds an icon to a boost and redraws its fill and time from it. Initialize sets a full image
 * first, because CustomUpdate returns early for an infinite boost or none, and Deactivate drops
 * the pointer before hiding the object.
 */
#include "progression/boosts/AspectVisualElement.h"

#include "frame/helpers/TimeTextHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "progression/boosts/BaseAspect.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(AspectVisualElement);

void AspectVisualElement::Initialize(platform::Sprite* sprite, BaseAspect* aspect) {
    for (platform::Image* image : {mainImage.Get(), backImage.Get()})
        if (image) image->sprite = sprite;
    activeAspect = aspect;
    // Kept apart from the pointer so the icon can still be matched by type after ForgetAspect.
    if (aspect) shownType = aspect->AspectType();
    gameObject()->SetActive(true);
    if (platform::Image* image = mainImage.Get()) image->SetFillAmount(1);
    if (platform::Text* text = timeText.Get()) text->gameObject()->SetActive(aspect && !aspect->IsInfinite);
    CustomUpdate();
}

void AspectVisualElement::CustomUpdate() {
    if (!activeAspect || activeAspect->IsInfinite) return;
    // With 15 of 60 seconds left the fill is 0.25.
    if (platform::Image* image = mainImage.Get()) image->SetFillAmount(activeAspect->Percent());
    // Whole seconds rounded up, so the last second reads 00:01 until the boost is gone.
    if (platform::Text* text = timeText.Get())
        text->SetText(MinutesSecondsText(std::ceil(std::max(activeAspect->CurrentDuration, 0.0f))));
}

bool AspectVisualElement::EqualsWithAspectType(AspectType type) const {
    // A cached icon keeps its last type, so an inactive one must not match.
    return gameObject()->activeSelf() && shownType == type;
}

void AspectVisualElement::Deactivate() {
    activeAspect = nullptr;
    gameObject()->SetActive(false);
}
