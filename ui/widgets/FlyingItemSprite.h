#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

// One flying icon: fades in, flies to a HUD button, punches it and is free again.
class FlyingItemSprite : public platform::Component {
public:
    float fadeTime = 0.3f;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Image> selfImage;

    template <class V>
    void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("canvasGroup", canvasGroup);
        v("selfImage", selfImage);
    }

    bool IsActive() const;
    // Busy from here until the destination's punch ends; every tween on scaled time.
    void FlyTo(platform::Sprite* sprite, platform::Transform* toTransform, const platform::Vector3& fromPoint,
               float time);
};
