/*
 * Fades a panel in and out, scaling the time by the opacity still to cover so that a reversal
 * keeps the same speed.
 */
#include "ui/panels/base/CanvasGroupPanel.h"

#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(CanvasGroupPanel);

using platform::Tweens;

void CanvasGroupPanel::Awake() {
    if (!selfCanvas) selfCanvas = GetComponent<platform::CanvasGroup>();
}

void CanvasGroupPanel::Show() {
    platform::CanvasGroup* group = selfCanvas.Get();
    // Ends a running fade-out first, so it cannot keep lowering the opacity of the reopened panel.
    if (group) Tweens::Kill(group);
    Activate();
    if (!group) return;
    // From opacity 0.4 with a 0.5 s full fade, this takes 0.6 × 0.5 = 0.3 s.
    Tweens::FadeTo(group, 1.0f, (1 - group->alpha()) * appearingTime).SetRealTime();
}

void CanvasGroupPanel::Hide() {
    platform::CanvasGroup* group = selfCanvas.Get();
    if (!group) {
        Deactivate();
        return;
    }
    Tweens::Kill(group);
    platform::Ref<CanvasGroupPanel> self(this);
    Tweens::FadeTo(group, 0.0f, group->alpha() * appearingTime).SetRealTime().OnComplete([self] {
        if (self) self->Deactivate();
    });
}

void CanvasGroupPanel::Deactivate() {
    BasePanel::Deactivate();
    if (selfCanvas) selfCanvas->SetAlpha(0);
}
