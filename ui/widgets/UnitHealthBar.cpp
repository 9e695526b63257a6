/*
 * Shows a unit's health as two fills and scales the whole bar in and out. Initialize subscribes to
 * the source: a health change runs SetFills, a death runs Hide. SetFills moves the line at once
 * and, on a drop, leaves the progress fill to the Progress routine. Show, Hide and Deactivate each
 * stop the running scale tween first, so one at most drives the scale.
 */
#include "ui/widgets/UnitHealthBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "ui/widgets/IHealthBarSource.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(UnitHealthBar);

using platform::Vector3;

namespace {

bool SameScale(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    // Compares the squared length, so scales count as equal when less than 0.00001 apart.
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void UnitHealthBar::Initialize(IHealthBarSource* newHealth) {
    // A bar from the pool starts full, as a new one does, not with its last unit's fills.
    if (unitHealth.Get() != newHealth || !newHealth) {
        if (lineImage) lineImage->SetFillAmount(1);
        if (progressImage) progressImage->SetFillAmount(1);
    }
    unitHealth = newHealth;
    // Ends the old subscriptions first, so the previous unit can no longer move or hide this bar.
    healthChanged.Reset();
    died.Reset();
    if (newHealth) {
        healthChanged = newHealth->WatchHealthChanges([this] { SetFills(); });
        died = newHealth->WatchDeath([this] { Hide(); });
    }
    SetFills();
}

void UnitHealthBar::SetFills() {
    IHealthBarSource* health = unitHealth.Get();
    const int max = health ? health->MaxHealth() : 0;
    // Nothing divides by a maximum of 0 or below: the bar is empty.
    const float target = max > 0 ? std::clamp(static_cast<float>(health->CurrentHealth()) / max, 0.0f, 1.0f) : 0.0f;
    // Read before the line is overwritten: the old fill is what tells a drop from a rise.
    const float previous = lineImage ? lineImage->fillAmount() : target;
    if (lineImage) lineImage->SetFillAmount(target);
    // A new hit during the trail starts the delay over, with the progress fill staying where it
    // had got to. A rise ends the trail and sets both fills at once.
    StopAllRoutines();
    if (previous > target && isActiveAndEnabled())
        StartRoutine(Progress(target));
    else if (progressImage)
        progressImage->SetFillAmount(target);
}

platform::Routine UnitHealthBar::Progress(float target) {
    co_await platform::Seconds{PROGRESS_DELAY};
    target = std::clamp(target, 0.0f, 1.0f);
    while (progressImage) {
        const float fill = progressImage->fillAmount();
        const float left = target - fill;
        if (std::abs(left) < 0.01f) break;
        const float step = progressSpeed * platform::Time::deltaTime();
        // The last step lands on the target instead of passing it. At speed 1 and 0.02 s a frame,
        // going from 0.8 to 0.5 takes about 15 frames.
        progressImage->SetFillAmount(std::abs(left) < step ? target : fill + std::copysign(step, left));
        co_await platform::NextFrame{};
    }
}

void UnitHealthBar::StopScaling() {
    platform::Tweens::Kill(transform());
}

void UnitHealthBar::Show() {
    gameObject()->SetActive(true);
    StopScaling();
    const Vector3 scale = transform()->localScale();
    if (SameScale(scale, Vector3(1))) return;
    // The time is in proportion to the scale still missing: with appearingTime 0.5, growing from 0
    // takes about 0.87 s and from half size about 0.43 s.
    const float time = (glm::length(Vector3(1)) - glm::length(scale)) * appearingTime;
    platform::Tweens::ScaleTo(transform(), Vector3(1), time);
}

void UnitHealthBar::Hide() {
    StopScaling();
    const Vector3 scale = transform()->localScale();
    if (SameScale(scale, Vector3(0))) return;
    platform::Tweens::ScaleTo(transform(), Vector3(0), glm::length(scale) * appearingTime).OnComplete([this] {
        Deactivate();
    });
}

void UnitHealthBar::Deactivate() {
    StopScaling();
    // Leaves the scale at 0 so that the next Show grows the bar from nothing.
    transform()->SetLocalScale(Vector3(0));
    gameObject()->SetActive(false);
}
