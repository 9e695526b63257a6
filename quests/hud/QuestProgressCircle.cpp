/*
 * Switches between two objects that stand for an open and a completed state, either at once or
 * through a tween sequence that the next switch cancels.
 */
#include "quests/hud/QuestProgressCircle.h"

#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"

BLOCKYARD_REGISTER(QuestProgressCircle);

void QuestProgressCircle::SetComplete(bool value, bool force) {
    // The value starts as false, so an unforced first call with false changes nothing.
    if (!force && value == currentValue) return;
    currentValue = value;
    platform::GameObject* from = value ? notCompleted.Get() : completed.Get();
    platform::GameObject* to = value ? completed.Get() : notCompleted.Get();
    // Stopped before either path, as the old sequence would go on scaling the same two objects.
    if (lastSequence.IsActive()) lastSequence.Kill();
    if (!from || !to) return;
    if (force) {
        from->SetActive(false);
        to->SetActive(true);
        to->transform()->SetLocalScale(platform::Vector3(1));
        return;
    }
    from->SetActive(true);
    to->SetActive(true);
    from->transform()->SetLocalScale(platform::Vector3(1));
    to->transform()->SetLocalScale(platform::Vector3(0));
    lastSequence = platform::Tweens::NewSequence();
    lastSequence.Append(platform::Tweens::ScaleTo(from->transform(), 0, 0.3f));
    lastSequence.Append(platform::Tweens::ScaleTo(to->transform(), 1, 0.3f));
    lastSequence.Append(platform::Tweens::PunchScale(to->transform(), platform::Vector3(0.3f), 2, 4, 1));
}
