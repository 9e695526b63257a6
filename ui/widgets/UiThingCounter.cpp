/*
 * Draws one counter, which shows either a number or a lock with a dimmed icon. The lock state is
 * kept in isLocked, and ApplyLock writes it to the lock picture, the icon's opacity and the number
 * together, so the three agree. The widget pops in when enabled and again when the lock state
 * changes; a new count changes the text without animation.
 */
#include "ui/widgets/UiThingCounter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/UIExtensions.h"

#include <string>

BLOCKYARD_REGISTER(UiThingCounter);

using namespace platform;

namespace {
constexpr float LOCKED_ICON_ALPHA = 0.66f;
}

void UiThingCounter::Awake() {
    // The icon's size as authored, kept so that SetThing can pass it along when it fits a sprite.
    if (iconImage)
        if (RectTransform* rect = iconImage->rectTransform()) sizeDelta = rect->sizeDelta;
    ApplyLock();
}

void UiThingCounter::OnEnable() {
    PlayAnimation();
}

void UiThingCounter::SetIsLocked(bool value) {
    const bool changed = value != isLocked;
    isLocked = value;
    ApplyLock();
    if (changed) PlayAnimation();
}

void UiThingCounter::ApplyLock() {
    if (lockImage) lockImage->gameObject()->SetActive(isLocked);
    if (iconImage) iconImage->SetColor(Color(1, 1, 1, isLocked ? LOCKED_ICON_ALPHA : 1));
    if (counterText) counterText->gameObject()->SetActive(!isLocked);
}

void UiThingCounter::SetThing(ThingConfig* value, std::string_view icon) {
    thing = value;
    if (!thing || icon.empty() || !iconImage) return;
    if (auto* sprite = Resources::Load<Sprite>(icon))
        UIExtensions::SetSpriteWithFit(iconImage.Get(), sprite, sizeDelta);
}

void UiThingCounter::SetCount(int count) {
    if (count == lastCount) return;
    lastCount = count;
    if (counterText) counterText->SetText(std::to_string(count));
}

void UiThingCounter::PlayAnimation() {
    Transform* t = transform();
    // A sequence still running would go on writing the scale. SetTarget below ties the new one to
    // t, so the next call finds it here.
    Tweens::Kill(t);
    t->SetLocalScale(Vector3(0));
    Tweens::NewSequence()
        .Append(Tweens::ScaleTo(t, Vectors::one, 0.3f))
        .Append(Tweens::PunchScale(t, Vector3(0.2f), 3, 3, 1))
        .SetTarget(t);
}
