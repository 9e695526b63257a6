/*
 * Copies the target's progress into the image's fill, once on Init and again on each LateUpdate;
 * without a target or an image it changes nothing.
 */
#include "ui/widgets/FactoryProgressbar.h"

#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "ui/widgets/IHasProgress.h"

BLOCKYARD_REGISTER(FactoryProgressbar);

void FactoryProgressbar::Init(IHasProgress* value) {
    target = value;
    Refresh();
}

void FactoryProgressbar::LateUpdate() {
    Refresh();
}

void FactoryProgressbar::Refresh() {
    platform::Image* image = progressImage.Get();
    if (target && image) image->SetFillAmount(target->ProgressFactor());
}
