#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class IBackPackView;
class IPlayerUnit;
namespace platform {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform

// The "n/" capacity indicator over the player: it shows on every change of what the backpack carries and fades
// out a while after the last one, unless the backpack is full.
class BackPackPanel : public platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    platform::Ref<platform::CanvasGroup> selfCanvas;
    float appearingTime = 0.5f;  // seconds of a full fade
    float delayToHide = 3;       // seconds after the last change before it fades out
    bool showOnRemove = true;
    platform::Ref<platform::Text> inCountText;
    platform::Ref<platform::Text> maxCountText;

    template <class V>
    void Fields(V& v) {
        v("selfCanvas", selfCanvas);
        v("appearingTime", appearingTime);
        v("delayToHide", delayToHide);
        v("showOnRemove", showOnRemove);
        v("inCountText", inCountText);
        v("maxCountText", maxCountText);
    }

    void Start() override;
    void LateUpdate() override;

    void Show();
    void Hide();
    // Held hidden (camera zones) until ShowForcefully, which shows it again when the backpack is not empty.
    void HideForcefully();
    void ShowForcefully();
    void UpdateTexts();

    bool ForcefullyHidden() const { return forcefullyHidden; }
    float TimeToHide() const { return timeToHide; }
    const platform::Vector3& YOffset() const { return yOffset; }
    // The rise over the player's head for a pile of n things: 0.52 for every nine beyond 36.
    static float PileRise(int count);

private:
    void FadeTo(float alpha);

    platform::Ref<platform::Transform> unit;
    platform::Ref<IBackPackView> backPack;
    int lastMaxThingsCount = 0;
    float timeToHide = 0;
    platform::Vector3 yOffset{0};
    bool forcefullyHidden = false;
    platform::Subscription added_;
    platform::Subscription removed_;
    platform::Subscription sizeChanged_;
};
