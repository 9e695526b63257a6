#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One way out of the insufficient-funds panel, open from a level index on; before it, a greyed icon says from
// which level.
class InsufficientFundsHelpBlock : public platform::Component {
public:
    int sinceLevel = 0;
    platform::Ref<platform::GameObject> buttonObject;
    platform::Ref<platform::Text> sinceText;
    platform::Color grayscaleColor{0.55f, 0.55f, 0.55f, 1};
    platform::Ref<platform::Image> iconImage;

    template <class V>
    void Fields(V& v) {
        v("sinceLevel", sinceLevel);
        v("buttonObject", buttonObject);
        v("sinceText", sinceText);
        v("grayscaleColor", grayscaleColor);
        v("iconImage", iconImage);
    }

    void Awake() override;
};
