#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
}
class IHealthBarSource;

// A bar over a unit: the health line drops at once, the progress fill behind it follows 0.4 s later, so a hit
// leaves a trail. Scales itself in and out; hides when the unit dies. A maximum of 0 or below shows empty.
class UnitHealthBar : public platform::Component {
public:
    static constexpr double PROGRESS_DELAY = 0.4;

    float appearingTime = 0.5f;  // seconds per unit of scale length
    float progressSpeed = 1;     // fill per second of the progress fill
    platform::Ref<platform::Image> lineImage;
    platform::Ref<platform::Image> progressImage;

    template <class V>
    void Fields(V& v) {
        v("appearingTime", appearingTime);
        v("progressSpeed", progressSpeed);
        v("lineImage", lineImage);
        v("progressImage", progressImage);
    }

    // Follows this health from now on (and no longer the one before).
    void Initialize(IHealthBarSource* newHealth);
    IHealthBarSource* UnitHealth() const { return unitHealth.Get(); }
    void Show();
    // Scales out, then deactivates; a bar already at scale 0 stays as it is.
    void Hide();
    void Deactivate();

private:
    void SetFills();
    platform::Routine Progress(float target);
    void StopScaling();

    platform::Ref<IHealthBarSource> unitHealth;
    platform::Subscription healthChanged;
    platform::Subscription died;
};
