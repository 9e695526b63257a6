#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <climits>
#include <optional>
#include <string_view>

class ThingConfig;
namespace platform {
class Image;
class Text;
}  // namespace platform

// One kind's icon with a number, or a lock. Only a change of count or lock touches its widgets.
class UiThingCounter : public platform::Component {
public:
    platform::Ref<platform::Text> counterText;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Image> lockImage;
    ThingConfig* thing = nullptr;
    std::optional<platform::Vector2> sizeDelta;
    bool isLocked = false;
    int lastCount = INT_MIN;

    template <class V>
    void Fields(V& v) {
        v("counterText", counterText);
        v("iconImage", iconImage);
        v("lockImage", lockImage);
        v("isLocked", isLocked);
    }

    void Awake() override;
    void OnEnable() override;

    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value);
    ThingConfig* Thing() const { return thing; }
    // The kind and the name of its sprite.
    void SetThing(ThingConfig* value, std::string_view icon);
    // Shows the count as text; the same count as before changes nothing.
    void SetCount(int count);
    // Grows from nothing, then wobbles.
    void PlayAnimation();

private:
    void ApplyLock();
};
