/*
 * Flies one icon from a point to a target transform, with a fade and a move running side by side.
 * The object's active flag doubles as the busy flag: FlyTo sets it, and the end of the punch, or
 * of the move when the target is gone, clears it.
 */
#include "ui/widgets/FlyingItemSprite.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(FlyingItemSprite);

using namespace platform;

bool FlyingItemSprite::IsActive() const {
    return gameObject()->activeSelf();
}

void FlyingItemSprite::FlyTo(Sprite* sprite, Transform* toTransform, const Vector3& fromPoint, float time) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (selfImage) selfImage->sprite = sprite;
    transform()->SetPosition(fromPoint);
    gameObject()->SetActive(true);

    if (canvasGroup) {
        // With fadeTime 0.3 and time 1, the icon fades in until 0.3, holds until it arrives at 1
        // and is invisible at 1.3, before the 0.6 punch ends at 1.6. A time below fadeTime would
        // make the hold negative.
        Sequence fade = Tweens::NewSequence();
        fade.Append(Tweens::FadeTo(canvasGroup.Get(), 1.0f, fadeTime));
        fade.Append(Tweens::FadeTo(canvasGroup.Get(), 1.0f, time - fadeTime));
        fade.Append(Tweens::FadeTo(canvasGroup.Get(), 0.0f, fadeTime));
        fade.SetTarget(canvasGroup.Get());
    }

    Ref<FlyingItemSprite> self(this);
    Ref<Transform> destination(toTransform);
    // The end point is read once, so a target that moves during the flight is not followed.
    Vector3 end = toTransform ? toTransform->position() : fromPoint;
    Tweens::MoveTo(transform(), end, time).SetEase(Ease::Flash).OnComplete([self, destination] {
        auto release = [self] {
            if (self) self->gameObject()->SetActive(false);
        };
        if (!destination) {
            release();
            return;
        }
        Tweens::PunchScale(destination.Get(), Vector3(0.2f), 0.6f, 10, 1).OnComplete(release);
    });
}
