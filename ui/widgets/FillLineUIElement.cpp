/*
 * Shows a value as the filled share of an image and fades the whole line in and out. Initialize
 * stores the maximum that later SetValue calls divide by. Hide keeps the object active until its
 * fade completes, while HideImmediatelly switches it off in the same call.
 */
#include "ui/widgets/FillLineUIElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/widgets/TicketsUIElementBase.h"

#include <cmath>

BLOCKYARD_REGISTER(FillLineUIElement);

void FillLineUIElement::Initialize(float value, float max) {
    // The negated comparison also catches NaN, which a plain max <= 0 would let through.
    if (!(max > 0) || !std::isfinite(max)) {
        platform::Log::Error("FillLineUIElement {0}: the maximum {1} is not above 0", gameObject()->Name(), max);
        // A zero maximum is remembered, so later SetValue calls also give an empty fill.
        maxValue = 0;
        if (selfImage) selfImage->SetFillAmount(0);
        return;
    }
    maxValue = max;
    // A value of 30 with a max of 120 fills 0.25 of the image.
    SetValue(value);
}

void FillLineUIElement::SetValue(float value) {
    // Without a valid maximum the line stays empty instead of dividing by zero.
    if (platform::Image* image = selfImage.Get()) image->SetFillAmount(maxValue > 0 ? value / maxValue : 0);
}

void FillLineUIElement::Show() {
    gameObject()->SetActive(true);
    if (platform::CanvasGroup* group = selfGroup.Get()) TicketsUIElementBase::Fade(group, 1);
}

void FillLineUIElement::Hide() {
    platform::CanvasGroup* group = selfGroup.Get();
    if (!group) {
        HideImmediatelly();
        return;
    }
    // The completion runs later, so it holds a Ref and checks it in case the object is gone by
    // then.
    platform::Ref<platform::GameObject> self(gameObject());
    TicketsUIElementBase::Fade(group, 0).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void FillLineUIElement::HideImmediatelly() {
    gameObject()->SetActive(false);
    if (platform::CanvasGroup* group = selfGroup.Get()) {
        // Killing the fade first keeps it from moving the alpha away from 0 again.
        platform::Tweens::Kill(group);
        group->SetAlpha(0);
    }
}
