/*
 * Shows a farm's count and capacity and fades the panel by its canvas group. Show and Hide each
 * drop the running fade and go on from the opacity it had reached, so they can interrupt each
 * other.
 */
#include "economy/farms/FarmSizePanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

#include <string>

BLOCKYARD_REGISTER(FarmSizePanel);

void FarmSizePanel::SetValues(int current, int max) {
    if (platform::Text* text = inCountText.Get()) text->SetText(std::to_string(current));
    if (max == lastMaxValue) return;
    lastMaxValue = max;
    if (platform::Text* text = maxCountText.Get()) text->SetText(fmt::format("/{0}", max));
}

void FarmSizePanel::Show() {
    gameObject()->SetActive(true);
    platform::CanvasGroup* group = selfCanvas.Get();
    if (!group) return;
    // A fade out left running would pull the opacity down again and deactivate the panel at its
    // end.
    platform::Tweens::Kill(group);
    const float alpha = group->alpha();
    // From opacity 0.4 with a 0.5 s setting this takes 0.3 s.
    if (alpha < 1) platform::Tweens::FadeTo(group, 1.0f, (1 - alpha) * appearingTime);
}

void FarmSizePanel::Hide() {
    platform::CanvasGroup* group = selfCanvas.Get();
    if (!group) {
        Deactivate();
        return;
    }
    platform::Tweens::Kill(group);
    const float alpha = group->alpha();
    if (alpha <= 0) {
        Deactivate();
        return;
    }
    // The panel may be destroyed during the fade, so the callback holds a checked reference
    // instead of this.
    platform::Ref<FarmSizePanel> self(this);
    platform::Tweens::FadeTo(group, 0.0f, alpha * appearingTime).OnComplete([self] {
        if (self) self->Deactivate();
    });
}

void FarmSizePanel::HideImmediatelly() {
    if (platform::CanvasGroup* group = selfCanvas.Get()) {
        platform::Tweens::Kill(group);
        // Leaves the opacity at 0, so the next Show fades in over the full time.
        group->SetAlpha(0);
    }
    Deactivate();
}

void FarmSizePanel::Deactivate() {
    gameObject()->SetActive(false);
}
